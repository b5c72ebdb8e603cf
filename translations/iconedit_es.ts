<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Accessibility</name>
    <message>
        <source>Icon grid</source>
        <translation>Cuadrícula del icono</translation>
    </message>
    <message>
        <source>Brush colour: </source>
        <translation>Color del pincel: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Transparent colour: </source>
        <translation>Color transparente: </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Current tool: Pixel pen</source>
        <translation>Herramienta actual: Lápiz de píxeles</translation>
    </message>
    <message>
        <source>Pixel pen</source>
        <translation>Lápiz de píxeles</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Rectangle outline</source>
        <translation>Rectángulo sin relleno</translation>
    </message>
    <message>
        <source>Solid rectangle</source>
        <translation>Rectángulo relleno</translation>
    </message>
    <message>
        <source>Ellipse outline</source>
        <translation>Elipse sin relleno</translation>
    </message>
    <message>
        <source>Solid ellipse</source>
        <translation>Elipse rellena</translation>
    </message>
    <message>
        <source>Flood fill</source>
        <translation>Relleno de área</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Click to give the previews the brush colour as background</source>
        <translation>Pulse para dar a las vistas previas el color del pincel como fondo</translation>
    </message>
    <message>
        <source>Bitmap preview</source>
        <translation>Vista previa del bitmap</translation>
    </message>
    <message>
        <source>Mask preview</source>
        <translation>Vista previa de la máscara</translation>
    </message>
    <message>
        <source>Icon preview</source>
        <translation>Vista previa del icono</translation>
    </message>
    <message>
        <source>Undo preview</source>
        <translation>Vista previa de deshacer</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Desplazar hacia la derecha</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Desplazar hacia la izquierda</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Desplazar hacia arriba</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Desplazar hacia abajo</translation>
    </message>
    <message>
        <source>Current tool: %1</source>
        <translation>Herramienta actual: %1</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>Rojo %1, verde %2, azul %3</translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation>Columna %1, fila %2: %3</translation>
    </message>
    <message>
        <source>Column %1, row %2 of %3: %4</source>
        <translation>Columna %1, fila %2 de %3: %4</translation>
    </message>
    <message>
        <source>Sizes of the icon</source>
        <translation>Tamaños del icono</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Más herramientas</translation>
    </message>
    <message>
        <source>Colour picker</source>
        <translation>Cuentagotas</translation>
    </message>
    <message>
        <source>Rectangle selection</source>
        <translation>Selección rectangular</translation>
    </message>
    <message>
        <source>Replace colour</source>
        <translation>Reemplazar color</translation>
    </message>
    <message>
        <source>Mirror drawing</source>
        <translation>Dibujo en espejo</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Rotate clockwise</source>
        <translation>Girar en sentido horario</translation>
    </message>
    <message>
        <source>Rotate counter-clockwise</source>
        <translation>Girar en sentido antihorario</translation>
    </message>
</context>
<context>
    <name>Colors</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Verde oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plateado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Verde lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>unknown colour %1 (one of: %2)</source>
        <translation>color desconocido %1 (uno de: %2)</translation>
    </message>
    <message>
        <source>--index given twice</source>
        <translation>--index indicado dos veces</translation>
    </message>
    <message>
        <source>--index needs a number from 1 up, not %1</source>
        <translation>--index necesita un número a partir de 1, no %1</translation>
    </message>
    <message>
        <source>-o given twice</source>
        <translation>-o indicado dos veces</translation>
    </message>
    <message>
        <source>-d given twice</source>
        <translation>-d indicado dos veces</translation>
    </message>
    <message>
        <source>no input file</source>
        <translation>no hay ningún archivo de entrada</translation>
    </message>
    <message>
        <source>give either -o OUTPUT.ico or -d FOLDER</source>
        <translation>indique -o SALIDA.ico o bien -d CARPETA</translation>
    </message>
    <message>
        <source>-o takes one input; use -d FOLDER for several</source>
        <translation>-o admite una sola entrada; use -d CARPETA para varias</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>-d needs a folder</source>
        <translation>-d necesita una carpeta</translation>
    </message>
    <message>
        <source>Try &apos;iconedit-convert --help&apos;.</source>
        <translation>Pruebe «iconedit-convert --help».</translation>
    </message>
    <message>
        <source>%1: icon %2</source>
        <translation>%1: icono %2</translation>
    </message>
    <message>
        <source>%1: not converted: %2 holds the icon of %3</source>
        <translation>%1: no convertido: %2 contiene el icono de %3</translation>
    </message>
    <message>
        <source>There is no icon %1: the file holds 1 icon</source>
        <translation>No existe el icono %1: el archivo contiene 1 icono</translation>
    </message>
    <message numerus="yes">
        <source>There is no icon %1: the file holds %n icons</source>
        <translation>
            <numerusform>No existe el icono %1: el archivo contiene %n icono</numerusform>
            <numerusform>No existe el icono %1: el archivo contiene %n iconos</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown dithering %1 (one of: none ordered diffusion)</source>
        <translation>tramado desconocido %1 (uno de: none ordered diffusion)</translation>
    </message>
    <message>
        <source>--sizes given twice</source>
        <translation>--sizes indicado dos veces</translation>
    </message>
    <message>
        <source>--sizes needs sizes from 1 to 256 separated by commas, not %1</source>
        <translation>--sizes necesita tamaños de 1 a 256 separados por comas, no %1</translation>
    </message>
    <message>
        <source>Turns icons, cursors, bitmaps, pictures and the icons of programs and icon
libraries into the 32 x 32, 16-colour icon files that Icon Editor saves: each
input is opened as the editor opens it and saved as it saves.

</source>
        <translation>Convierte iconos, cursores, bitmaps, imágenes y los iconos de programas y
bibliotecas de iconos en los archivos de icono de 32 x 32 y 16 colores que
guarda el Editor de iconos: cada entrada se abre como la abre el editor y se
guarda como él guarda.

</translation>
    </message>
    <message>
        <source>An icon of several sizes keeps them all, each image as it was read; a picture
or a bitmap gives one 32 x 32 image. An INPUT of - is standard input.

</source>
        <translation>Un icono de varios tamaños los conserva todos, cada imagen tal como se leyó;
una imagen o un mapa de bits da una sola imagen de 32 x 32. Una ENTRADA - es la
entrada estándar.

</translation>
    </message>
    <message>
        <source>  -o OUTPUT.ico          write the one INPUT&apos;s icon to OUTPUT.ico; - writes it
                         to standard output
  -d FOLDER              write each INPUT&apos;s icon to FOLDER, named after the
                         input with the extension .ico; an input of several
                         icons gives one file each, NAME-1.ico, NAME-2.ico, ...
  --index N              convert the N-th icon (from 1) of each INPUT; without
                         it the first, or with -d every icon
  --list                 print the icons of each INPUT, one line each:
                         INDEX NAME IMAGE..., converting nothing
  --transparent COLOR    cells of this colour become transparent (default
                         white); one of:
%1
</source>
        <translation>  -o SALIDA.ico          escribe el icono de la única ENTRADA en SALIDA.ico;
                         con - lo escribe en la salida estándar
  -d CARPETA             escribe el icono de cada ENTRADA en CARPETA, con el
                         nombre de la entrada y la extensión .ico; una entrada
                         con varios iconos da un archivo por icono,
                         NOMBRE-1.ico, NOMBRE-2.ico, ...
  --index N              convierte el icono número N (desde 1) de cada
                         ENTRADA; sin esta opción, el primero, o con -d todos
  --list                 muestra los iconos de cada ENTRADA, uno por línea:
                         ÍNDICE NOMBRE IMAGEN..., sin convertir nada
  --transparent COLOR    las celdas de este color se vuelven transparentes
                         (predeterminado: white); uno de:
%1
</translation>
    </message>
    <message>
        <source>  --dither HOW           how a picture&apos;s colours become the 16 colours:
                         none: each pixel the nearest colour (the default);
                         ordered: a fine regular pattern of two colours;
                         diffusion: each pixel&apos;s error passed on to its
                         neighbours, the finest shading; icons and bitmaps
                         keep their colours whatever HOW
</source>
        <translation>  --dither MODO          cómo los colores de una imagen pasan a los 16 colores:
                         none: cada píxel el color más cercano (por
                         defecto); ordered: un patrón fino y regular de dos
                         colores; diffusion: el error de cada píxel pasa a sus
                         vecinos, el sombreado más fino; iconos y mapas de bits
                         conservan sus colores
</translation>
    </message>
    <message>
        <source>  --sizes LIST           give each icon file exactly these sizes, such as
                         16,24,32,48,256: a missing size up to 48 is made
                         from the nearest drawn one, a larger one is the
                         32 x 32 (or 48 x 48) enlarged by whole pixels, and
                         256 is stored as PNG
</source>
        <translation>  --sizes LIST           dar a cada archivo de icono exactamente estos tamaños,
                         como 16,24,32,48,256: un tamaño que falta hasta 48 se
                         hace del dibujado más cercano, uno mayor es la imagen
                         de 32 x 32 (o 48 x 48) ampliada por píxeles enteros,
                         y 256 se guarda como PNG
</translation>
    </message>
    <message>
        <source>  --help                 show this help
  --version              show the version

Names ending in .ico or .bmp (any letter case) are read as icons and bitmaps;
any other is read by what it holds: a program or icon library (.exe, .dll,
.icl, ...), an icon, a cursor, a bitmap or a picture. A program&apos;s icons come in
the order of its resources. A file that nothing reads, or that fails, is
reported on stderr and the others are still converted. With -d, an input whose
icon name an earlier input of the run already took is reported and not written.

--list prints, for each icon, its index, its resource name or number (- for a
file that is itself one icon or picture) and its images as WIDTHxHEIGHTxBITS
(WIDTHxHEIGHT for a bitmap or picture), separated by spaces; with several
inputs each line starts with &quot;INPUT: &quot;.

Each icon file is written to a temporary file beside it and renamed over the
old one only once complete, so a failure never leaves a damaged file. When the
command exits with 0, every icon file it wrote is on the disk and survives a
power cut. An output that exists and is not a file (a device or a named pipe)
is written in place, never replaced. Exit status: 0 when every file converted
(or was listed), 1 when any failed, 2 for a wrong command line.
</source>
        <translation>  --help                 muestra esta ayuda
  --version              muestra la versión

Los nombres que terminan en .ico o .bmp (en mayúsculas o minúsculas) se leen
como iconos y bitmaps; cualquier otra entrada se lee según lo que contiene: un
programa o biblioteca de iconos (.exe, .dll, .icl, ...), un icono, un cursor,
un bitmap o una imagen. Los iconos de un programa siguen el orden de sus
recursos. Un archivo que no se puede leer, o cuya conversión falla, se notifica
en stderr y los demás se convierten igualmente. Con -d, una entrada cuyo nombre
de icono ya ha usado una entrada anterior de la misma ejecución se notifica y
no se escribe.

--list muestra, para cada icono, su índice, su nombre o número de recurso
(- si el archivo es en sí un solo icono o imagen) y sus imágenes como
ANCHOxALTOxBITS (ANCHOxALTO para un bitmap o una imagen), separados por
espacios; con varias entradas, cada línea empieza por &quot;ENTRADA: &quot;.

Cada archivo de icono se escribe en un archivo temporal junto a él, que solo
sustituye al antiguo una vez completo, de modo que un fallo nunca deja un
archivo dañado. Cuando el comando termina con 0, todos los archivos de icono
que ha escrito están en el disco y sobreviven a un corte de corriente. Una
salida que existe y no es un archivo (un dispositivo o una tubería con nombre)
se escribe en su sitio, nunca se sustituye. Estado de salida: 0 si todos los
archivos se han convertido (o listado), 1 si alguno ha fallado, 2 si la línea
de comandos es incorrecta.
</translation>
    </message>
    <message>
        <source>An image stored as PNG is listed with :png after it (256x256x32:png); images
of an icon that cannot be read are named on stderr and left out.
</source>
        <translation>Una imagen guardada como PNG se lista con :png detrás (256x256x32:png); las
imágenes de un icono que no se pueden leer se nombran en stderr y se omiten.
</translation>
    </message>
    <message>
        <source>-d does not make FOLDER: one that is not there, or cannot be written into, is
reported once and nothing is converted.
</source>
        <translation>-d no crea CARPETA: una que no existe o en la que no se puede escribir se
indica una vez y no se convierte nada.
</translation>
    </message>
    <message>
        <source>Cannot write into folder %1: %2</source>
        <translation>No se puede escribir en la carpeta %1: %2</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>salida estándar</translation>
    </message>
    <message>
        <source>Without --transparent, a picture with see-through pixels whose other pixels
need white is given the colour they need least as its transparent colour,
as the editor does when it opens one.
</source>
        <translation>Sin --transparent, una imagen con píxeles transparentes cuyos otros píxeles
necesitan el blanco recibe como color transparente el que menos necesitan,
como hace el editor al abrirla.
</translation>
    </message>
    <message>
        <source>--depth given twice</source>
        <translation>--depth indicado dos veces</translation>
    </message>
    <message>
        <source>--depth needs depths of 4, 8 or 32 separated by commas, not %1</source>
        <translation>--depth necesita profundidades de 4, 8 o 32 separadas por comas, no %1</translation>
    </message>
    <message>
        <source>--list takes no -o, -d, --index, --transparent, --dither, --sizes or --depth</source>
        <translation>--list no admite -o, -d, --index, --transparent, --dither, --sizes ni --depth</translation>
    </message>
    <message>
        <source>Usage: iconedit-convert [--transparent COLOR] INPUT... [--index N]
                        [--dither HOW] [--sizes LIST] [--depth LIST]
                        -o OUTPUT.ico | -d FOLDER
       iconedit-convert --list INPUT...

</source>
        <translation>Uso: iconedit-convert [--transparent COLOR] ENTRADA... [--index N]
                      [--dither MODO] [--sizes LIST] [--depth LIST]
                      -o SALIDA.ico | -d CARPETA
     iconedit-convert --list ENTRADA...

</translation>
    </message>
    <message>
        <source>  --depth LIST           give each size at each of these depths, such as 4,32:
                         4 is the 16 colours as above; 32 is full colour with
                         alpha, made from the picture itself (averaged in
                         linear light, or enlarged by whole pixels), a 256
                         stored as PNG; 8 is 256 colours of the image&apos;s own,
                         exact where it has no more, else reduced to the
                         nearest-looking; images the icon has at a depth are
                         kept; without it, 4
</source>
        <translation>  --depth LIST           dar cada tamaño en cada una de estas profundidades,
                         como 4,32: 4 son los 16 colores como arriba; 32 es
                         color pleno con alfa, hecho de la propia imagen
                         (promediado en luz lineal, o ampliado por píxeles
                         enteros), el 256 guardado como PNG; 8 son 256
                         colores propios de la imagen, exactos si no tiene
                         más, si no reducidos a los más parecidos; las
                         imágenes que el icono tiene en una profundidad se
                         conservan; sin ella, 4
</translation>
    </message>
    <message>
        <source>--into given twice</source>
        <translation>--into indicado dos veces</translation>
    </message>
    <message>
        <source>--into needs a program</source>
        <translation>--into necesita un programa</translation>
    </message>
    <message>
        <source>--name given twice</source>
        <translation>--name indicado dos veces</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>--name necesita un nombre</translation>
    </message>
    <message>
        <source>--name and --unsigned go with --into</source>
        <translation>--name y --unsigned van con --into</translation>
    </message>
    <message>
        <source>--into takes no --list or -d</source>
        <translation>--into no admite --list ni -d</translation>
    </message>
    <message>
        <source>give --index or --name, not both</source>
        <translation>indique --index o --name, no ambos</translation>
    </message>
    <message>
        <source>-o with --into needs the name of the new program</source>
        <translation>-o con --into necesita el nombre del programa nuevo</translation>
    </message>
    <message>
        <source>
Into a Windows program or library:
       iconedit-convert ICON... --into PROGRAM [--index N | --name NAME]
                        [-o NEW_PROGRAM] [--unsigned]

  --into PROGRAM         put the images of every ICON&apos;s first icon, converted
                         as above, into PROGRAM (.exe, .dll) as one icon: its
                         N-th icon (--index, from 1; the first without it)
  --name NAME            the icon named or numbered NAME instead, added when
                         PROGRAM has none of that name
  --unsigned             write a signed PROGRAM without its signature, which
                         the new icon would break; it must be signed again

PROGRAM is replaced as icon files are, keeping its file mode, or left as it
is when -o names the new program. Every other resource, and the data after
the program&apos;s sections, is kept; a program whose layout does not allow that
(packed, or data after its sections that would have to move) is refused with
the reason, and so are signed programs without --unsigned and 16-bit ones.
</source>
        <translation>
En un programa o una biblioteca de Windows:
       iconedit-convert ICON... --into PROGRAM [--index N | --name NAME]
                        [-o NEW_PROGRAM] [--unsigned]

  --into PROGRAM         pone las imágenes del primer icono de cada ICON,
                         convertidas como arriba, en PROGRAM (.exe, .dll) como
                         un solo icono: su icono N (--index, desde 1; sin él,
                         el primero)
  --name NAME            en su lugar, el icono con el nombre o número NAME, que
                         se añade si PROGRAM no tiene ninguno con ese nombre
  --unsigned             escribe un PROGRAM firmado sin su firma, que el icono
                         nuevo rompería; debe firmarse de nuevo

PROGRAM se reemplaza como los archivos de icono, conservando sus permisos, o
queda como está si -o nombra el programa nuevo. Se conservan todos los demás
recursos y los datos tras las secciones del programa; un programa cuya
estructura no lo permite (empaquetado, o con datos tras sus secciones que
tendrían que moverse) se rechaza con el motivo, igual que los programas
firmados sin --unsigned y los de 16 bits.
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Icons</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Cursors</source>
        <translation>Cursores</translation>
    </message>
    <message>
        <source>Programs and Icon Libraries</source>
        <translation>Programas y bibliotecas de iconos</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Icon %1 of %2</source>
        <translation>Icono %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>This file holds %n icons. Choose the one to open:</source>
        <translation>
            <numerusform>Este archivo contiene %n icono. Elija el que quiere abrir:</numerusform>
            <numerusform>Este archivo contiene %n iconos. Elija el que quiere abrir:</numerusform>
        </translation>
    </message>
    <message>
        <source>Save changes to the icon?</source>
        <translation>¿Guardar los cambios del icono?</translation>
    </message>
    <message>
        <source>Nearest colours</source>
        <translation>Colores más cercanos</translation>
    </message>
    <message>
        <source>Ordered dithering</source>
        <translation>Tramado ordenado</translation>
    </message>
    <message>
        <source>Error diffusion</source>
        <translation>Difusión de error</translation>
    </message>
    <message>
        <source>The picture has more colours than the icon. Choose how to reduce them:</source>
        <translation>La imagen tiene más colores que el icono. Elija cómo reducirlos:</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 de %3</translation>
    </message>
    <message>
        <source>All Icons and Pictures</source>
        <translation>Todos los iconos e imágenes</translation>
    </message>
    <message>
        <source>The transparent colour becomes %1, the colour this picture needs least, so that none of its colours is lost.</source>
        <translation>El color transparente pasa a ser %1, el color que esta imagen menos necesita, para que no se pierda ninguno de sus colores.</translation>
    </message>
    <message>
        <source>The icon %1 was opened from %2. Save it into the program, or as an .ico file?</source>
        <translation>El icono %1 se abrió desde %2. ¿Guardarlo en el programa o como archivo .ico?</translation>
    </message>
    <message>
        <source>Save into the program</source>
        <translation>Guardar en el programa</translation>
    </message>
    <message>
        <source>Replace the icon inside the program</source>
        <translation>Sustituir el icono dentro del programa</translation>
    </message>
    <message>
        <source>Save as an .ico file…</source>
        <translation>Guardar como archivo .ico…</translation>
    </message>
    <message>
        <source>Choose an .ico file to save the icon in</source>
        <translation>Elegir un archivo .ico en el que guardar el icono</translation>
    </message>
    <message>
        <source>%1 is signed, and a new icon breaks its signature. Save it without the signature? It must then be signed again.</source>
        <translation>%1 está firmado y un icono nuevo rompe su firma. ¿Guardarlo sin la firma? Después debe firmarse de nuevo.</translation>
    </message>
    <message>
        <source>Save without the signature</source>
        <translation>Guardar sin la firma</translation>
    </message>
    <message>
        <source>Write the program without its signature, to be signed again</source>
        <translation>Escribir el programa sin su firma, para firmarlo de nuevo</translation>
    </message>
    <message>
        <source>Update Them from the Changed One</source>
        <translation>Actualizarlas a partir de la modificada</translation>
    </message>
    <message>
        <source>Keep Them as They Are</source>
        <translation>Dejarlas como están</translation>
    </message>
    <message>
        <source>Leave Them Out</source>
        <translation>Omitirlas</translation>
    </message>
    <message>
        <source>The %1 at %2</source>
        <translation>La imagen de %1 con %2</translation>
    </message>
    <message>
        <source>%1 has more colours than it can hold: Save reduces them to 256.</source>
        <translation>%1 tiene más colores de los que admite: al guardar se reducen a 256.</translation>
    </message>
    <message>
        <source>%1 still shows the old picture, and Windows shows that one first.</source>
        <translation>%1 todavía muestra el dibujo antiguo, y Windows muestra esa primero.</translation>
    </message>
    <message>
        <source>%1 still shows the old picture.</source>
        <translation>%1 todavía muestra el dibujo antiguo.</translation>
    </message>
    <message>
        <source>Update them from the changed one, keep them as they are, or leave them out?</source>
        <translation>¿Actualizarlas a partir de la modificada, dejarlas como están u omitirlas?</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>No se pudieron establecer los datos de «%1»</translation>
    </message>
    <message>
        <source>Bitmap image is too large: the limit is %1 megapixels</source>
        <translation>El bitmap es demasiado grande: el límite es de %1 megapíxeles</translation>
    </message>
    <message>
        <source>Cannot read file %1: no icon, cursor, bitmap or picture was found in it</source>
        <translation>No se puede leer el archivo %1: no contiene ningún icono, cursor, bitmap ni imagen</translation>
    </message>
    <message>
        <source>Cannot read the icons of %1: the file is damaged</source>
        <translation>No se pueden leer los iconos de %1: el archivo está dañado</translation>
    </message>
    <message>
        <source>The file %1 holds no icons</source>
        <translation>El archivo %1 no contiene ningún icono</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>La imagen del icono no es válida</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>El bitmap no es válido</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Error de lectura del flujo</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Error de escritura del flujo</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>No se puede abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>it is a named pipe</source>
        <translation>es una tubería con nombre</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>es un dispositivo</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>es un socket</translation>
    </message>
    <message>
        <source>Cannot read file %1: it holds more than %2 megabytes</source>
        <translation>No se puede leer el archivo %1: contiene más de %2 megabytes</translation>
    </message>
    <message>
        <source>Picture is too large: the limit is %1 megapixels</source>
        <translation>La imagen es demasiado grande: el límite es de %1 megapíxeles</translation>
    </message>
    <message>
        <source>image %1 (%2 × %3)</source>
        <translation>imagen %1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Some images of the icon cannot be read and are left out: %1</source>
        <translation>Algunas imágenes del icono no se pueden leer y se omiten: %1</translation>
    </message>
    <message>
        <source>Cannot write the icon into %1: %2</source>
        <translation>No se puede escribir el icono en %1: %2</translation>
    </message>
    <message>
        <source>its resources lie outside its resource section, as in a packed program</source>
        <translation>sus recursos están fuera de su sección de recursos, como en un programa empaquetado</translation>
    </message>
    <message>
        <source>its sections do not lie where its headers say, as in a packed program</source>
        <translation>sus secciones no están donde indican sus cabeceras, como en un programa empaquetado</translation>
    </message>
    <message>
        <source>its resources share their section with other data</source>
        <translation>sus recursos comparten su sección con otros datos</translation>
    </message>
    <message>
        <source>it is packed (section %1)</source>
        <translation>está empaquetado (sección %1)</translation>
    </message>
    <message>
        <source>it is signed, and a new icon would break the signature; it can be written without its signature and must then be signed again</source>
        <translation>está firmado y un icono nuevo rompería la firma; puede escribirse sin su firma y entonces debe firmarse de nuevo</translation>
    </message>
    <message>
        <source>its signature does not lie at the end of the file</source>
        <translation>su firma no está al final del archivo</translation>
    </message>
    <message>
        <source>the icon needs more room, and the %1 bytes of data after its last section would have to move, which would break the offsets that point into them</source>
        <translation>el icono necesita más espacio y los %1 bytes de datos tras su última sección tendrían que moverse, lo que rompería los desplazamientos que apuntan a ellos</translation>
    </message>
    <message>
        <source>the icon needs more room, and its section %1 after the resources cannot be moved</source>
        <translation>el icono necesita más espacio y su sección %1, tras los recursos, no puede moverse</translation>
    </message>
    <message>
        <source>it has no resource section, and its headers have no room for one</source>
        <translation>no tiene sección de recursos y sus cabeceras no tienen sitio para una</translation>
    </message>
    <message>
        <source>icons cannot yet be written into 16-bit programs and icon libraries</source>
        <translation>aún no se pueden escribir iconos en programas de 16 bits ni en bibliotecas de iconos</translation>
    </message>
    <message>
        <source>it is no Windows program or library</source>
        <translation>no es un programa ni una biblioteca de Windows</translation>
    </message>
    <message>
        <source>it has no free numbers left for the images</source>
        <translation>no le quedan números libres para las imágenes</translation>
    </message>
    <message>
        <source>it has no icon %1</source>
        <translation>no tiene el icono %1</translation>
    </message>
    <message>
        <source>the program would grow beyond 4 gigabytes</source>
        <translation>el programa superaría los 4 gigabytes</translation>
    </message>
    <message>
        <source>%1 was written without its signature: it must be signed again</source>
        <translation>%1 se escribió sin su firma: debe firmarse de nuevo</translation>
    </message>
    <message>
        <source>its icon %1 is no longer where it was when it was opened</source>
        <translation>su icono %1 ya no está donde estaba al abrirlo</translation>
    </message>
</context>
<context>
    <name>Sizes</name>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n bits</source>
        <translation>
            <numerusform>%1, %n bit</numerusform>
            <numerusform>%1, %n bits</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, enlarged</source>
        <translation>%1, ampliado</translation>
    </message>
    <message>
        <source>Add %1 × %1</source>
        <translation>Añadir %1 × %1</translation>
    </message>
    <message>
        <source>Add %1 × %1, Enlarged</source>
        <translation>Añadir %1 × %1, ampliado</translation>
    </message>
    <message>
        <source>Remove This Size</source>
        <translation>Quitar este tamaño</translation>
    </message>
    <message>
        <source>Add %1 × %1, 32 Bits</source>
        <translation>Añadir %1 × %1, 32 bits</translation>
    </message>
    <message>
        <source>Make 16 Colours from %1</source>
        <translation>Hacer 16 colores a partir de %1</translation>
    </message>
    <message>
        <source>Make 16 Colours from This Size</source>
        <translation>Hacer 16 colores a partir de este tamaño</translation>
    </message>
    <message>
        <source>Replace %1 by a Picture…</source>
        <translation>Reemplazar %1 por una imagen…</translation>
    </message>
    <message>
        <source>Replace This Size by a Picture…</source>
        <translation>Reemplazar este tamaño por una imagen…</translation>
    </message>
    <message>
        <source>%1, 1 bit</source>
        <translation>%1, 1 bit</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>2 colours</source>
        <translation>2 colores</translation>
    </message>
    <message>
        <source>16 colours</source>
        <translation>16 colores</translation>
    </message>
    <message>
        <source>256 colours</source>
        <translation>256 colores</translation>
    </message>
    <message numerus="yes">
        <source>%n bits</source>
        <translation>
            <numerusform>%n bit</numerusform>
            <numerusform>%n bits</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Replace %1 by the Pasted Picture</source>
        <translation>Reemplazar %1 por la imagen pegada</translation>
    </message>
    <message>
        <source>Replace This Size by the Pasted Picture</source>
        <translation>Reemplazar este tamaño por la imagen pegada</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Brush Color, Click a Color to Change</source>
        <translation>Color del pincel; pulse en un color para cambiarlo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Guardar el icono</translation>
    </message>
    <message>
        <source>Transparent Color, Click to Change</source>
        <translation>Color transparente; pulse para cambiarlo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open Icon</source>
        <translation>Abrir un icono</translation>
    </message>
    <message>
        <source>Brush Color</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Invisible</translation>
    </message>
    <message>
        <source>&apos;X-Or&apos; Mask</source>
        <translation>Máscara «XOR»</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Deshacer el último cambio</translation>
    </message>
    <message>
        <source>Bitmap Preview</source>
        <translation>Vista previa del bitmap</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Erase Current Icon</source>
        <translation>Borrar el icono actual</translation>
    </message>
    <message>
        <source>Click Tool Button to Change</source>
        <translation>Pulse el botón de una herramienta para cambiarla</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Útiles</translation>
    </message>
    <message>
        <source>Pixel Pen</source>
        <translation>Lápiz de píxeles</translation>
    </message>
    <message>
        <source>Line Tool</source>
        <translation>Herramienta de línea</translation>
    </message>
    <message>
        <source>Rectangle Outline</source>
        <translation>Rectángulo sin relleno</translation>
    </message>
    <message>
        <source>Rectangle Solid</source>
        <translation>Rectángulo relleno</translation>
    </message>
    <message>
        <source>Ellipse Outline</source>
        <translation>Elipse sin relleno</translation>
    </message>
    <message>
        <source>Ellipse Solid</source>
        <translation>Elipse rellena</translation>
    </message>
    <message>
        <source>Flood Fill</source>
        <translation>Relleno de área</translation>
    </message>
    <message>
        <source>&apos;And&apos; Mask</source>
        <translation>Máscara «AND»</translation>
    </message>
    <message>
        <source>Icon Preview</source>
        <translation>Vista previa del icono</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
    <message>
        <source>Undo To</source>
        <translation>Volver a</translation>
    </message>
    <message>
        <source>Undo Preview</source>
        <translation>Vista previa de deshacer</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Desplazar hacia la derecha</translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <translation>Desplazar hacia la izquierda</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Desplazar hacia arriba</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Desplazar hacia abajo</translation>
    </message>
    <message>
        <source>Icon Preview, Right-Click for Sizes</source>
        <translation>Vista previa del icono, clic derecho para los tamaños</translation>
    </message>
    <message>
        <source>Hide More Tools</source>
        <translation>Ocultar más herramientas</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Más herramientas</translation>
    </message>
    <message>
        <source>Color Picker (I): Click a Cell to Take Its Color</source>
        <translation>Cuentagotas (I): haga clic en una celda para tomar su color</translation>
    </message>
    <message>
        <source>Rectangle Selection (M): Drag to Select, Drag Inside to Move</source>
        <translation>Selección rectangular (M): arrastre para seleccionar, arrastre dentro para mover</translation>
    </message>
    <message>
        <source>Replace Color (R): Click a Cell to Recolor Every Cell of Its Color</source>
        <translation>Reemplazar color (R): haga clic en una celda para cambiar el color de todas las celdas de su color</translation>
    </message>
    <message>
        <source>Mirror Drawing (Shift+M): Every Tool Also Draws Its Mirror Image About the Red Line</source>
        <translation>Dibujo en espejo (Mayús+M): cada herramienta dibuja también su imagen reflejada respecto a la línea roja</translation>
    </message>
    <message>
        <source>Flip Horizontally (Shift+H)</source>
        <translation>Voltear horizontalmente (Mayús+H)</translation>
    </message>
    <message>
        <source>Flip Vertically (Shift+V)</source>
        <translation>Voltear verticalmente (Mayús+V)</translation>
    </message>
    <message>
        <source>Rotate Clockwise (Shift+R)</source>
        <translation>Girar en sentido horario (Mayús+R)</translation>
    </message>
    <message>
        <source>Rotate Counter-Clockwise (Ctrl+Shift+R)</source>
        <translation>Girar en sentido antihorario (Ctrl+Mayús+R)</translation>
    </message>
    <message>
        <source>Brush Color, Click Here for Any Color</source>
        <translation>Color del pincel; haga clic aquí para elegir cualquier color</translation>
    </message>
    <message>
        <source>Transparent, Click to Paint See-Through (Alpha 0)</source>
        <translation>Transparente; haga clic para pintar transparente (alfa 0)</translation>
    </message>
</context>
</TS>
