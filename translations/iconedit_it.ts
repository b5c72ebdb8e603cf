<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Accessibility</name>
    <message>
        <source>Icon grid</source>
        <translation>Griglia dell&apos;icona</translation>
    </message>
    <message>
        <source>Brush colour: </source>
        <translation>Colore del pennello: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Transparent colour: </source>
        <translation>Colore trasparente: </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Current tool: Pixel pen</source>
        <translation>Strumento attuale: Penna pixel</translation>
    </message>
    <message>
        <source>Pixel pen</source>
        <translation>Penna pixel</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Rectangle outline</source>
        <translation>Rettangolo vuoto</translation>
    </message>
    <message>
        <source>Solid rectangle</source>
        <translation>Rettangolo pieno</translation>
    </message>
    <message>
        <source>Ellipse outline</source>
        <translation>Ellisse vuota</translation>
    </message>
    <message>
        <source>Solid ellipse</source>
        <translation>Ellisse piena</translation>
    </message>
    <message>
        <source>Flood fill</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Click to give the previews the brush colour as background</source>
        <translation>Fare clic per dare alle anteprime il colore del pennello come sfondo</translation>
    </message>
    <message>
        <source>Bitmap preview</source>
        <translation>Anteprima della bitmap</translation>
    </message>
    <message>
        <source>Mask preview</source>
        <translation>Anteprima della maschera</translation>
    </message>
    <message>
        <source>Icon preview</source>
        <translation>Anteprima dell&apos;icona</translation>
    </message>
    <message>
        <source>Undo preview</source>
        <translation>Anteprima dell&apos;annullamento</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Scorri a destra</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Scorri a sinistra</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Scorri in alto</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Scorri in basso</translation>
    </message>
    <message>
        <source>Current tool: %1</source>
        <translation>Strumento attuale: %1</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>Rosso %1, verde %2, blu %3</translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation>Colonna %1, riga %2: %3</translation>
    </message>
    <message>
        <source>Column %1, row %2 of %3: %4</source>
        <translation>Colonna %1, riga %2 di %3: %4</translation>
    </message>
    <message>
        <source>Sizes of the icon</source>
        <translation>Dimensioni dell&apos;icona</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Altri strumenti</translation>
    </message>
    <message>
        <source>Colour picker</source>
        <translation>Contagocce</translation>
    </message>
    <message>
        <source>Rectangle selection</source>
        <translation>Selezione rettangolare</translation>
    </message>
    <message>
        <source>Replace colour</source>
        <translation>Sostituisci colore</translation>
    </message>
    <message>
        <source>Mirror drawing</source>
        <translation>Disegno a specchio</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Rifletti orizzontalmente</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Rifletti verticalmente</translation>
    </message>
    <message>
        <source>Rotate clockwise</source>
        <translation>Ruota in senso orario</translation>
    </message>
    <message>
        <source>Rotate counter-clockwise</source>
        <translation>Ruota in senso antiorario</translation>
    </message>
</context>
<context>
    <name>Colors</name>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Rosso scuro</translation>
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
        <translation>Blu marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde acqua</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Verde lime</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>unknown colour %1 (one of: %2)</source>
        <translation>colore sconosciuto %1 (uno tra: %2)</translation>
    </message>
    <message>
        <source>--index given twice</source>
        <translation>--index indicato due volte</translation>
    </message>
    <message>
        <source>--index needs a number from 1 up, not %1</source>
        <translation>--index richiede un numero da 1 in su, non %1</translation>
    </message>
    <message>
        <source>-o given twice</source>
        <translation>-o indicato due volte</translation>
    </message>
    <message>
        <source>-d given twice</source>
        <translation>-d indicato due volte</translation>
    </message>
    <message>
        <source>no input file</source>
        <translation>nessun file in ingresso</translation>
    </message>
    <message>
        <source>give either -o OUTPUT.ico or -d FOLDER</source>
        <translation>indicare -o USCITA.ico oppure -d CARTELLA</translation>
    </message>
    <message>
        <source>-o takes one input; use -d FOLDER for several</source>
        <translation>-o accetta un solo ingresso; per più ingressi usare -d CARTELLA</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o richiede un nome di file</translation>
    </message>
    <message>
        <source>-d needs a folder</source>
        <translation>-d richiede una cartella</translation>
    </message>
    <message>
        <source>Try &apos;iconedit-convert --help&apos;.</source>
        <translation>Provare &apos;iconedit-convert --help&apos;.</translation>
    </message>
    <message>
        <source>%1: icon %2</source>
        <translation>%1: icona %2</translation>
    </message>
    <message>
        <source>%1: not converted: %2 holds the icon of %3</source>
        <translation>%1: non convertito: %2 contiene l&apos;icona di %3</translation>
    </message>
    <message>
        <source>There is no icon %1: the file holds 1 icon</source>
        <translation>L&apos;icona %1 non esiste: il file contiene 1 icona</translation>
    </message>
    <message numerus="yes">
        <source>There is no icon %1: the file holds %n icons</source>
        <translation>
            <numerusform>L&apos;icona %1 non esiste: il file contiene %n icona</numerusform>
            <numerusform>L&apos;icona %1 non esiste: il file contiene %n icone</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown dithering %1 (one of: none ordered diffusion)</source>
        <translation>retinatura sconosciuta %1 (una tra: none ordered diffusion)</translation>
    </message>
    <message>
        <source>--sizes given twice</source>
        <translation>--sizes indicato due volte</translation>
    </message>
    <message>
        <source>--sizes needs sizes from 1 to 256 separated by commas, not %1</source>
        <translation>--sizes richiede dimensioni da 1 a 256 separate da virgole, non %1</translation>
    </message>
    <message>
        <source>Turns icons, cursors, bitmaps, pictures and the icons of programs and icon
libraries into the 32 x 32, 16-colour icon files that Icon Editor saves: each
input is opened as the editor opens it and saved as it saves.

</source>
        <translation>Converte icone, cursori, bitmap, immagini e le icone di programmi e librerie di
icone nei file di icona da 32 x 32 e 16 colori che salva Editor di icone: ogni
ingresso viene aperto come lo apre l&apos;editor e salvato come lo salva.

</translation>
    </message>
    <message>
        <source>An icon of several sizes keeps them all, each image as it was read; a picture
or a bitmap gives one 32 x 32 image. An INPUT of - is standard input.

</source>
        <translation>Un&apos;icona di più dimensioni le conserva tutte, ogni immagine così come è stata
letta; un&apos;immagine o una bitmap dà una sola immagine 32 x 32. Un INPUT - è lo
standard input.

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
        <translation>  -o USCITA.ico          scrive l&apos;icona dell&apos;unico INGRESSO in USCITA.ico; - la
                         scrive sullo standard output
  -d CARTELLA            scrive l&apos;icona di ogni INGRESSO in CARTELLA, con il
                         nome dell&apos;ingresso e l&apos;estensione .ico; un ingresso
                         con più icone dà un file per ciascuna, NOME-1.ico,
                         NOME-2.ico, ...
  --index N              converte l&apos;N-esima icona (da 1) di ogni INGRESSO;
                         senza l&apos;opzione, la prima, o con -d tutte le icone
  --list                 elenca le icone di ogni INGRESSO, una per riga:
                         INDICE NOME IMMAGINE..., senza convertire nulla
  --transparent COLORE   le celle di questo colore diventano trasparenti
                         (predefinito: white); uno tra:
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
        <translation>  --dither MODO          come i colori di un&apos;immagine diventano i 16 colori:
                         none: ogni pixel il colore più vicino (predefinito);
                         ordered: un motivo fine e regolare di due colori;
                         diffusion: l&apos;errore di ogni pixel passa ai vicini,
                         la sfumatura più fine; icone e bitmap mantengono
                         i loro colori
</translation>
    </message>
    <message>
        <source>  --sizes LIST           give each icon file exactly these sizes, such as
                         16,24,32,48,256: a missing size up to 48 is made
                         from the nearest drawn one, a larger one is the
                         32 x 32 (or 48 x 48) enlarged by whole pixels, and
                         256 is stored as PNG
</source>
        <translation>  --sizes LIST           dare a ogni file di icona esattamente queste
                         dimensioni, come 16,24,32,48,256: una dimensione
                         mancante fino a 48 è fatta dalla più vicina disegnata,
                         una più grande è l&apos;immagine 32 x 32 (o 48 x 48)
                         ingrandita di pixel interi, e 256 è salvata come PNG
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
        <translation>  --help                 mostra questo aiuto
  --version              mostra la versione

I nomi che terminano in .ico o .bmp (maiuscole o minuscole) sono letti come
icone e bitmap; ogni altro ingresso è letto in base al suo contenuto: un
programma o una libreria di icone (.exe, .dll, .icl, ...), un&apos;icona, un
cursore, una bitmap o un&apos;immagine. Le icone di un programma seguono l&apos;ordine
delle sue risorse. Un file che non si può leggere, o la cui conversione
fallisce, viene segnalato su stderr e gli altri vengono comunque convertiti.
Con -d, un ingresso il cui nome di icona è già stato preso da un ingresso
precedente della stessa esecuzione viene segnalato e non scritto.

--list mostra, per ogni icona, il suo indice, il nome o il numero della sua
risorsa (- per un file che è esso stesso un&apos;unica icona o immagine) e le sue
immagini come LARGHEZZAxALTEZZAxBIT (LARGHEZZAxALTEZZA per una bitmap o
un&apos;immagine), separati da spazi; con più ingressi ogni riga inizia con
&quot;INGRESSO: &quot;.

Ogni file di icona viene scritto in un file temporaneo accanto a esso, che
prende il posto di quello vecchio solo quando è completo, così un errore non
lascia mai un file danneggiato. Quando il comando termina con 0, ogni file di
icona che ha scritto si trova sul disco e sopravvive a un&apos;interruzione di
corrente. Un&apos;uscita che esiste e non è un file (un dispositivo o una pipe con
nome) viene scritta sul posto, mai sostituita. Stato di uscita: 0 se ogni file
è stato convertito (o elencato), 1 se almeno uno non è riuscito, 2 per una riga
di comando errata.
</translation>
    </message>
    <message>
        <source>An image stored as PNG is listed with :png after it (256x256x32:png); images
of an icon that cannot be read are named on stderr and left out.
</source>
        <translation>Un&apos;immagine salvata come PNG è elencata con :png dopo (256x256x32:png); le
immagini di un&apos;icona che non si possono leggere sono indicate su stderr e
tralasciate.
</translation>
    </message>
    <message>
        <source>-d does not make FOLDER: one that is not there, or cannot be written into, is
reported once and nothing is converted.
</source>
        <translation>-d non crea CARTELLA: una che non esiste o in cui non si può scrivere viene
segnalata una volta e non si converte nulla.
</translation>
    </message>
    <message>
        <source>Cannot write into folder %1: %2</source>
        <translation>Impossibile scrivere nella cartella %1: %2</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>standard output</translation>
    </message>
    <message>
        <source>Without --transparent, a picture with see-through pixels whose other pixels
need white is given the colour they need least as its transparent colour,
as the editor does when it opens one.
</source>
        <translation>Senza --transparent, un&apos;immagine con pixel trasparenti i cui altri pixel
hanno bisogno del bianco riceve come colore trasparente quello di cui hanno
meno bisogno, come fa l&apos;editor quando ne apre una.
</translation>
    </message>
    <message>
        <source>--depth given twice</source>
        <translation>--depth indicato due volte</translation>
    </message>
    <message>
        <source>--depth needs depths of 4, 8 or 32 separated by commas, not %1</source>
        <translation>--depth richiede profondità di 4, 8 o 32 separate da virgole, non %1</translation>
    </message>
    <message>
        <source>--list takes no -o, -d, --index, --transparent, --dither, --sizes or --depth</source>
        <translation>--list non accetta -o, -d, --index, --transparent, --dither, --sizes né --depth</translation>
    </message>
    <message>
        <source>Usage: iconedit-convert [--transparent COLOR] INPUT... [--index N]
                        [--dither HOW] [--sizes LIST] [--depth LIST]
                        -o OUTPUT.ico | -d FOLDER
       iconedit-convert --list INPUT...

</source>
        <translation>Uso: iconedit-convert [--transparent COLORE] INGRESSO... [--index N]
                      [--dither MODO] [--sizes LIST] [--depth LIST]
                      -o USCITA.ico | -d CARTELLA
     iconedit-convert --list INGRESSO...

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
        <translation>  --depth LIST           dare ogni dimensione in ognuna di queste profondità,
                         come 4,32: 4 sono i 16 colori come sopra; 32 è il
                         colore pieno con alfa, fatto dall&apos;immagine stessa
                         (media in luce lineare, o ingrandita di pixel
                         interi), il 256 salvato come PNG; 8 sono 256 colori
                         propri dell&apos;immagine, esatti se non ne ha di più,
                         altrimenti ridotti ai più somiglianti; le immagini
                         che l&apos;icona ha a una profondità restano; senza, 4
</translation>
    </message>
    <message>
        <source>--into given twice</source>
        <translation>--into indicato due volte</translation>
    </message>
    <message>
        <source>--into needs a program</source>
        <translation>--into richiede un programma</translation>
    </message>
    <message>
        <source>--name given twice</source>
        <translation>--name indicato due volte</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>--name richiede un nome</translation>
    </message>
    <message>
        <source>--name and --unsigned go with --into</source>
        <translation>--name e --unsigned vanno con --into</translation>
    </message>
    <message>
        <source>--into takes no --list or -d</source>
        <translation>--into non accetta --list né -d</translation>
    </message>
    <message>
        <source>give --index or --name, not both</source>
        <translation>indicare --index o --name, non entrambi</translation>
    </message>
    <message>
        <source>-o with --into needs the name of the new program</source>
        <translation>-o con --into richiede il nome del nuovo programma</translation>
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
In un programma o una libreria di Windows:
       iconedit-convert ICON... --into PROGRAM [--index N | --name NAME]
                        [-o NEW_PROGRAM] [--unsigned]

  --into PROGRAM         mette le immagini della prima icona di ogni ICON,
                         convertite come sopra, in PROGRAM (.exe, .dll) come
                         un&apos;unica icona: la sua N-esima icona (--index, da 1;
                         senza, la prima)
  --name NAME            invece l&apos;icona con il nome o il numero NAME, aggiunta
                         se PROGRAM non ne ha una con quel nome
  --unsigned             scrive un PROGRAM firmato senza la firma, che la nuova
                         icona invaliderebbe; deve essere firmato di nuovo

PROGRAM viene sostituito come i file di icona, mantenendo i permessi, oppure
resta com&apos;è se -o indica il nuovo programma. Tutte le altre risorse e i dati
dopo le sezioni del programma vengono mantenuti; un programma la cui struttura
non lo consente (compresso, o con dati dopo le sezioni che dovrebbero essere
spostati) viene rifiutato con il motivo, come i programmi firmati senza
--unsigned e quelli a 16 bit.
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Icons</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Cursors</source>
        <translation>Cursori</translation>
    </message>
    <message>
        <source>Programs and Icon Libraries</source>
        <translation>Programmi e librerie di icone</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Icon %1 of %2</source>
        <translation>Icona %1 di %2</translation>
    </message>
    <message numerus="yes">
        <source>This file holds %n icons. Choose the one to open:</source>
        <translation>
            <numerusform>Questo file contiene %n icona. Scegliere quella da aprire:</numerusform>
            <numerusform>Questo file contiene %n icone. Scegliere quella da aprire:</numerusform>
        </translation>
    </message>
    <message>
        <source>Save changes to the icon?</source>
        <translation>Salvare le modifiche all&apos;icona?</translation>
    </message>
    <message>
        <source>Nearest colours</source>
        <translation>Colori più vicini</translation>
    </message>
    <message>
        <source>Ordered dithering</source>
        <translation>Retinatura ordinata</translation>
    </message>
    <message>
        <source>Error diffusion</source>
        <translation>Diffusione dell&apos;errore</translation>
    </message>
    <message>
        <source>The picture has more colours than the icon. Choose how to reduce them:</source>
        <translation>L&apos;immagine ha più colori dell&apos;icona. Scegli come ridurli:</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 di %3</translation>
    </message>
    <message>
        <source>All Icons and Pictures</source>
        <translation>Tutte le icone e immagini</translation>
    </message>
    <message>
        <source>The transparent colour becomes %1, the colour this picture needs least, so that none of its colours is lost.</source>
        <translation>Il colore trasparente diventa %1, il colore di cui questa immagine ha meno bisogno, perché nessuno dei suoi colori vada perso.</translation>
    </message>
    <message>
        <source>The icon %1 was opened from %2. Save it into the program, or as an .ico file?</source>
        <translation>L&apos;icona %1 è stata aperta da %2. Salvarla nel programma o come file .ico?</translation>
    </message>
    <message>
        <source>Save into the program</source>
        <translation>Salva nel programma</translation>
    </message>
    <message>
        <source>Replace the icon inside the program</source>
        <translation>Sostituisci l&apos;icona all&apos;interno del programma</translation>
    </message>
    <message>
        <source>Save as an .ico file…</source>
        <translation>Salva come file .ico…</translation>
    </message>
    <message>
        <source>Choose an .ico file to save the icon in</source>
        <translation>Scegli un file .ico in cui salvare l&apos;icona</translation>
    </message>
    <message>
        <source>%1 is signed, and a new icon breaks its signature. Save it without the signature? It must then be signed again.</source>
        <translation>%1 è firmato e una nuova icona invalida la firma. Salvarlo senza la firma? Dovrà poi essere firmato di nuovo.</translation>
    </message>
    <message>
        <source>Save without the signature</source>
        <translation>Salva senza la firma</translation>
    </message>
    <message>
        <source>Write the program without its signature, to be signed again</source>
        <translation>Scrivi il programma senza la firma, da firmare di nuovo</translation>
    </message>
    <message>
        <source>Update Them from the Changed One</source>
        <translation>Aggiornarle da quella modificata</translation>
    </message>
    <message>
        <source>Keep Them as They Are</source>
        <translation>Lasciarle come sono</translation>
    </message>
    <message>
        <source>Leave Them Out</source>
        <translation>Ometterle</translation>
    </message>
    <message>
        <source>The %1 at %2</source>
        <translation>L’immagine %1 a %2</translation>
    </message>
    <message>
        <source>%1 has more colours than it can hold: Save reduces them to 256.</source>
        <translation>%1 ha più colori di quanti ne possa contenere: il salvataggio li riduce a 256.</translation>
    </message>
    <message>
        <source>%1 still shows the old picture, and Windows shows that one first.</source>
        <translation>%1 mostra ancora il vecchio disegno, e Windows mostra quella per prima.</translation>
    </message>
    <message>
        <source>%1 still shows the old picture.</source>
        <translation>%1 mostra ancora il vecchio disegno.</translation>
    </message>
    <message>
        <source>Update them from the changed one, keep them as they are, or leave them out?</source>
        <translation>Aggiornarle da quella modificata, lasciarle come sono o ometterle?</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossibile creare il file %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossibile impostare i dati per &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Bitmap image is too large: the limit is %1 megapixels</source>
        <translation>L&apos;immagine bitmap è troppo grande: il limite è di %1 megapixel</translation>
    </message>
    <message>
        <source>Cannot read file %1: no icon, cursor, bitmap or picture was found in it</source>
        <translation>Impossibile leggere il file %1: non vi è stata trovata alcuna icona, cursore, bitmap o immagine</translation>
    </message>
    <message>
        <source>Cannot read the icons of %1: the file is damaged</source>
        <translation>Impossibile leggere le icone di %1: il file è danneggiato</translation>
    </message>
    <message>
        <source>The file %1 holds no icons</source>
        <translation>Il file %1 non contiene icone</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>L&apos;immagine dell&apos;icona non è valida</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L&apos;immagine bitmap non è valida</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Errore di lettura del flusso</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Errore di scrittura del flusso</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Impossibile aprire il file %1: %2</translation>
    </message>
    <message>
        <source>it is a named pipe</source>
        <translation>è una pipe con nome</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>è un dispositivo</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>è un socket</translation>
    </message>
    <message>
        <source>Cannot read file %1: it holds more than %2 megabytes</source>
        <translation>Impossibile leggere il file %1: contiene più di %2 megabyte</translation>
    </message>
    <message>
        <source>Picture is too large: the limit is %1 megapixels</source>
        <translation>L&apos;immagine è troppo grande: il limite è di %1 megapixel</translation>
    </message>
    <message>
        <source>image %1 (%2 × %3)</source>
        <translation>immagine %1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Some images of the icon cannot be read and are left out: %1</source>
        <translation>Alcune immagini dell&apos;icona non si possono leggere e vengono tralasciate: %1</translation>
    </message>
    <message>
        <source>Cannot write the icon into %1: %2</source>
        <translation>Impossibile scrivere l&apos;icona in %1: %2</translation>
    </message>
    <message>
        <source>its resources lie outside its resource section, as in a packed program</source>
        <translation>le sue risorse si trovano fuori dalla sua sezione delle risorse, come in un programma compresso</translation>
    </message>
    <message>
        <source>its sections do not lie where its headers say, as in a packed program</source>
        <translation>le sue sezioni non si trovano dove indicano le sue intestazioni, come in un programma compresso</translation>
    </message>
    <message>
        <source>its resources share their section with other data</source>
        <translation>le sue risorse condividono la loro sezione con altri dati</translation>
    </message>
    <message>
        <source>it is packed (section %1)</source>
        <translation>è compresso (sezione %1)</translation>
    </message>
    <message>
        <source>it is signed, and a new icon would break the signature; it can be written without its signature and must then be signed again</source>
        <translation>è firmato e una nuova icona invaliderebbe la firma; può essere scritto senza la firma e deve poi essere firmato di nuovo</translation>
    </message>
    <message>
        <source>its signature does not lie at the end of the file</source>
        <translation>la sua firma non si trova alla fine del file</translation>
    </message>
    <message>
        <source>the icon needs more room, and the %1 bytes of data after its last section would have to move, which would break the offsets that point into them</source>
        <translation>l&apos;icona ha bisogno di più spazio e i %1 byte di dati dopo la sua ultima sezione dovrebbero essere spostati, il che invaliderebbe gli scostamenti che puntano a essi</translation>
    </message>
    <message>
        <source>the icon needs more room, and its section %1 after the resources cannot be moved</source>
        <translation>l&apos;icona ha bisogno di più spazio e la sua sezione %1 dopo le risorse non può essere spostata</translation>
    </message>
    <message>
        <source>it has no resource section, and its headers have no room for one</source>
        <translation>non ha una sezione delle risorse e le sue intestazioni non hanno spazio per una</translation>
    </message>
    <message>
        <source>icons cannot yet be written into 16-bit programs and icon libraries</source>
        <translation>non è ancora possibile scrivere icone nei programmi a 16 bit e nelle librerie di icone</translation>
    </message>
    <message>
        <source>it is no Windows program or library</source>
        <translation>non è un programma né una libreria di Windows</translation>
    </message>
    <message>
        <source>it has no free numbers left for the images</source>
        <translation>non ha più numeri liberi per le immagini</translation>
    </message>
    <message>
        <source>it has no icon %1</source>
        <translation>non ha l&apos;icona %1</translation>
    </message>
    <message>
        <source>the program would grow beyond 4 gigabytes</source>
        <translation>il programma supererebbe i 4 gigabyte</translation>
    </message>
    <message>
        <source>%1 was written without its signature: it must be signed again</source>
        <translation>%1 è stato scritto senza la firma: deve essere firmato di nuovo</translation>
    </message>
    <message>
        <source>its icon %1 is no longer where it was when it was opened</source>
        <translation>la sua icona %1 non è più dove si trovava quando è stata aperta</translation>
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
            <numerusform>%1, %n bit</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, enlarged</source>
        <translation>%1, ingrandita</translation>
    </message>
    <message>
        <source>Add %1 × %1</source>
        <translation>Aggiungi %1 × %1</translation>
    </message>
    <message>
        <source>Add %1 × %1, Enlarged</source>
        <translation>Aggiungi %1 × %1, ingrandita</translation>
    </message>
    <message>
        <source>Remove This Size</source>
        <translation>Rimuovi questa dimensione</translation>
    </message>
    <message>
        <source>Add %1 × %1, 32 Bits</source>
        <translation>Aggiungi %1 × %1, 32 bit</translation>
    </message>
    <message>
        <source>Make 16 Colours from %1</source>
        <translation>Crea 16 colori da %1</translation>
    </message>
    <message>
        <source>Make 16 Colours from This Size</source>
        <translation>Crea 16 colori da questa dimensione</translation>
    </message>
    <message>
        <source>Replace %1 by a Picture…</source>
        <translation>Sostituisci %1 con un&apos;immagine…</translation>
    </message>
    <message>
        <source>Replace This Size by a Picture…</source>
        <translation>Sostituisci questa dimensione con un&apos;immagine…</translation>
    </message>
    <message>
        <source>%1, 1 bit</source>
        <translation>%1, 1 bit</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>2 colours</source>
        <translation>2 colori</translation>
    </message>
    <message>
        <source>16 colours</source>
        <translation>16 colori</translation>
    </message>
    <message>
        <source>256 colours</source>
        <translation>256 colori</translation>
    </message>
    <message numerus="yes">
        <source>%n bits</source>
        <translation>
            <numerusform>%n bit</numerusform>
            <numerusform>%n bit</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Replace %1 by the Pasted Picture</source>
        <translation>Sostituisci %1 con l&apos;immagine incollata</translation>
    </message>
    <message>
        <source>Replace This Size by the Pasted Picture</source>
        <translation>Sostituisci questa dimensione con l&apos;immagine incollata</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Brush Color, Click a Color to Change</source>
        <translation>Colore del pennello: fare clic su un colore per cambiarlo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Salva l&apos;icona</translation>
    </message>
    <message>
        <source>Transparent Color, Click to Change</source>
        <translation>Colore trasparente: fare clic per cambiarlo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Open Icon</source>
        <translation>Apri un&apos;icona</translation>
    </message>
    <message>
        <source>Brush Color</source>
        <translation>Pennello</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Trasparente</translation>
    </message>
    <message>
        <source>&apos;X-Or&apos; Mask</source>
        <translation>Maschera &apos;X-Or&apos;</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Annulla l&apos;ultima modifica</translation>
    </message>
    <message>
        <source>Bitmap Preview</source>
        <translation>Anteprima della bitmap</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Erase Current Icon</source>
        <translation>Cancella l&apos;icona attuale</translation>
    </message>
    <message>
        <source>Click Tool Button to Change</source>
        <translation>Fare clic sul pulsante di uno strumento per cambiarlo</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Pixel Pen</source>
        <translation>Penna pixel</translation>
    </message>
    <message>
        <source>Line Tool</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Rectangle Outline</source>
        <translation>Rettangolo vuoto</translation>
    </message>
    <message>
        <source>Rectangle Solid</source>
        <translation>Rettangolo pieno</translation>
    </message>
    <message>
        <source>Ellipse Outline</source>
        <translation>Ellisse vuota</translation>
    </message>
    <message>
        <source>Ellipse Solid</source>
        <translation>Ellisse piena</translation>
    </message>
    <message>
        <source>Flood Fill</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>&apos;And&apos; Mask</source>
        <translation>Maschera &apos;And&apos;</translation>
    </message>
    <message>
        <source>Icon Preview</source>
        <translation>Anteprima dell&apos;icona</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maschera</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icona</translation>
    </message>
    <message>
        <source>Undo To</source>
        <translation>Torna a</translation>
    </message>
    <message>
        <source>Undo Preview</source>
        <translation>Anteprima dell&apos;annullamento</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Scorri a destra</translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <translation>Scorri a sinistra</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Scorri in alto</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Scorri in basso</translation>
    </message>
    <message>
        <source>Icon Preview, Right-Click for Sizes</source>
        <translation>Anteprima dell&apos;icona, clic destro per le dimensioni</translation>
    </message>
    <message>
        <source>Hide More Tools</source>
        <translation>Nascondi altri strumenti</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Altri strumenti</translation>
    </message>
    <message>
        <source>Color Picker (I): Click a Cell to Take Its Color</source>
        <translation>Contagocce (I): fai clic su una cella per prenderne il colore</translation>
    </message>
    <message>
        <source>Rectangle Selection (M): Drag to Select, Drag Inside to Move</source>
        <translation>Selezione rettangolare (M): trascina per selezionare, trascina all’interno per spostare</translation>
    </message>
    <message>
        <source>Replace Color (R): Click a Cell to Recolor Every Cell of Its Color</source>
        <translation>Sostituisci colore (R): fai clic su una cella per ricolorare ogni cella del suo colore</translation>
    </message>
    <message>
        <source>Mirror Drawing (Shift+M): Every Tool Also Draws Its Mirror Image About the Red Line</source>
        <translation>Disegno a specchio (Maiusc+M): ogni strumento disegna anche la sua immagine speculare rispetto alla linea rossa</translation>
    </message>
    <message>
        <source>Flip Horizontally (Shift+H)</source>
        <translation>Rifletti orizzontalmente (Maiusc+H)</translation>
    </message>
    <message>
        <source>Flip Vertically (Shift+V)</source>
        <translation>Rifletti verticalmente (Maiusc+V)</translation>
    </message>
    <message>
        <source>Rotate Clockwise (Shift+R)</source>
        <translation>Ruota in senso orario (Maiusc+R)</translation>
    </message>
    <message>
        <source>Rotate Counter-Clockwise (Ctrl+Shift+R)</source>
        <translation>Ruota in senso antiorario (Ctrl+Maiusc+R)</translation>
    </message>
    <message>
        <source>Brush Color, Click Here for Any Color</source>
        <translation>Colore del pennello, fare clic qui per qualsiasi colore</translation>
    </message>
    <message>
        <source>Transparent, Click to Paint See-Through (Alpha 0)</source>
        <translation>Trasparente, fare clic per dipingere trasparente (alfa 0)</translation>
    </message>
</context>
</TS>
