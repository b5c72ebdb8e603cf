<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Accessibility</name>
    <message>
        <source>Icon grid</source>
        <translation>Grade do ícone</translation>
    </message>
    <message>
        <source>Brush colour: </source>
        <translation>Cor do pincel: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Transparent colour: </source>
        <translation>Cor transparente: </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas de desenho</translation>
    </message>
    <message>
        <source>Current tool: Pixel pen</source>
        <translation>Ferramenta atual: Caneta de pixel</translation>
    </message>
    <message>
        <source>Pixel pen</source>
        <translation>Caneta de pixel</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Rectangle outline</source>
        <translation>Contorno de retângulo</translation>
    </message>
    <message>
        <source>Solid rectangle</source>
        <translation>Retângulo preenchido</translation>
    </message>
    <message>
        <source>Ellipse outline</source>
        <translation>Contorno de elipse</translation>
    </message>
    <message>
        <source>Solid ellipse</source>
        <translation>Elipse preenchida</translation>
    </message>
    <message>
        <source>Flood fill</source>
        <translation>Preenchimento de área</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>Click to give the previews the brush colour as background</source>
        <translation>Clique para usar a cor do pincel como fundo das prévias</translation>
    </message>
    <message>
        <source>Bitmap preview</source>
        <translation>Prévia do bitmap</translation>
    </message>
    <message>
        <source>Mask preview</source>
        <translation>Prévia da máscara</translation>
    </message>
    <message>
        <source>Icon preview</source>
        <translation>Prévia do ícone</translation>
    </message>
    <message>
        <source>Undo preview</source>
        <translation>Prévia de desfazer</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Rolar para a direita</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Rolar para a esquerda</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Rolar para cima</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Rolar para baixo</translation>
    </message>
    <message>
        <source>Current tool: %1</source>
        <translation>Ferramenta atual: %1</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>Vermelho %1, verde %2, azul %3</translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation>Coluna %1, linha %2: %3</translation>
    </message>
    <message>
        <source>Column %1, row %2 of %3: %4</source>
        <translation>Coluna %1, linha %2 de %3: %4</translation>
    </message>
    <message>
        <source>Sizes of the icon</source>
        <translation>Tamanhos do ícone</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Mais ferramentas</translation>
    </message>
    <message>
        <source>Colour picker</source>
        <translation>Conta-gotas</translation>
    </message>
    <message>
        <source>Rectangle selection</source>
        <translation>Seleção retangular</translation>
    </message>
    <message>
        <source>Replace colour</source>
        <translation>Substituir cor</translation>
    </message>
    <message>
        <source>Mirror drawing</source>
        <translation>Desenho espelhado</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Inverter horizontalmente</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Inverter verticalmente</translation>
    </message>
    <message>
        <source>Rotate clockwise</source>
        <translation>Girar no sentido horário</translation>
    </message>
    <message>
        <source>Rotate counter-clockwise</source>
        <translation>Girar no sentido anti-horário</translation>
    </message>
</context>
<context>
    <name>Colors</name>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Vermelho-escuro</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Verde-oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul-marinho</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Azul-petróleo</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Prata</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Verde-limão</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>unknown colour %1 (one of: %2)</source>
        <translation>cor desconhecida %1 (uma de: %2)</translation>
    </message>
    <message>
        <source>--index given twice</source>
        <translation>--index informado duas vezes</translation>
    </message>
    <message>
        <source>--index needs a number from 1 up, not %1</source>
        <translation>--index precisa de um número a partir de 1, não %1</translation>
    </message>
    <message>
        <source>-o given twice</source>
        <translation>-o informado duas vezes</translation>
    </message>
    <message>
        <source>-d given twice</source>
        <translation>-d informado duas vezes</translation>
    </message>
    <message>
        <source>no input file</source>
        <translation>nenhum arquivo de entrada</translation>
    </message>
    <message>
        <source>give either -o OUTPUT.ico or -d FOLDER</source>
        <translation>informe -o SAÍDA.ico ou -d PASTA</translation>
    </message>
    <message>
        <source>-o takes one input; use -d FOLDER for several</source>
        <translation>-o aceita uma só entrada; use -d PASTA para várias</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o precisa de um nome de arquivo</translation>
    </message>
    <message>
        <source>-d needs a folder</source>
        <translation>-d precisa de uma pasta</translation>
    </message>
    <message>
        <source>Try &apos;iconedit-convert --help&apos;.</source>
        <translation>Experimente &apos;iconedit-convert --help&apos;.</translation>
    </message>
    <message>
        <source>%1: icon %2</source>
        <translation>%1: ícone %2</translation>
    </message>
    <message>
        <source>%1: not converted: %2 holds the icon of %3</source>
        <translation>%1: não convertido: %2 contém o ícone de %3</translation>
    </message>
    <message>
        <source>There is no icon %1: the file holds 1 icon</source>
        <translation>Não há ícone %1: o arquivo contém 1 ícone</translation>
    </message>
    <message numerus="yes">
        <source>There is no icon %1: the file holds %n icons</source>
        <translation>
            <numerusform>Não há ícone %1: o arquivo contém %n ícone</numerusform>
            <numerusform>Não há ícone %1: o arquivo contém %n ícones</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown dithering %1 (one of: none ordered diffusion)</source>
        <translation>pontilhamento desconhecido %1 (um de: none ordered diffusion)</translation>
    </message>
    <message>
        <source>--sizes given twice</source>
        <translation>--sizes informado duas vezes</translation>
    </message>
    <message>
        <source>--sizes needs sizes from 1 to 256 separated by commas, not %1</source>
        <translation>--sizes precisa de tamanhos de 1 a 256 separados por vírgulas, não %1</translation>
    </message>
    <message>
        <source>Turns icons, cursors, bitmaps, pictures and the icons of programs and icon
libraries into the 32 x 32, 16-colour icon files that Icon Editor saves: each
input is opened as the editor opens it and saved as it saves.

</source>
        <translation>Converte ícones, cursores, bitmaps, imagens e os ícones de programas e
bibliotecas de ícones nos arquivos de ícone de 32 x 32 e 16 cores que o Editor
de ícones salva: cada entrada é aberta como o editor a abre e salva como ele a
salva.

</translation>
    </message>
    <message>
        <source>An icon of several sizes keeps them all, each image as it was read; a picture
or a bitmap gives one 32 x 32 image. An INPUT of - is standard input.

</source>
        <translation>Um ícone de vários tamanhos mantém todos, cada imagem como foi lida; uma imagem
ou um bitmap dá uma única imagem de 32 x 32. Uma ENTRADA - é a entrada padrão.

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
        <translation>  -o SAÍDA.ico           grava o ícone da única ENTRADA em SAÍDA.ico; com -,
                         grava na saída padrão
  -d PASTA               grava o ícone de cada ENTRADA em PASTA, com o nome da
                         entrada e a extensão .ico; uma entrada com vários
                         ícones gera um arquivo para cada, NOME-1.ico,
                         NOME-2.ico, ...
  --index N              converte o N-ésimo ícone (a partir de 1) de cada
                         ENTRADA; sem esta opção, o primeiro, ou com -d todos
                         os ícones
  --list                 lista os ícones de cada ENTRADA, um por linha:
                         ÍNDICE NOME IMAGEM..., sem converter nada
  --transparent COR      as células desta cor ficam transparentes (padrão:
                         white); uma de:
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
        <translation>  --dither MODO          como as cores de uma imagem viram as 16 cores:
                         none: cada pixel a cor mais próxima (padrão);
                         ordered: um padrão fino e regular de duas cores;
                         diffusion: o erro de cada pixel passa aos vizinhos,
                         o sombreado mais fino; ícones e bitmaps mantêm
                         suas cores
</translation>
    </message>
    <message>
        <source>  --sizes LIST           give each icon file exactly these sizes, such as
                         16,24,32,48,256: a missing size up to 48 is made
                         from the nearest drawn one, a larger one is the
                         32 x 32 (or 48 x 48) enlarged by whole pixels, and
                         256 is stored as PNG
</source>
        <translation>  --sizes LIST           dar a cada arquivo de ícone exatamente estes tamanhos,
                         como 16,24,32,48,256: um tamanho que falta até 48 é
                         feito do desenhado mais próximo, um maior é a imagem
                         de 32 x 32 (ou 48 x 48) ampliada por pixels inteiros,
                         e 256 é gravado como PNG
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
        <translation>  --help                 mostra esta ajuda
  --version              mostra a versão

Nomes terminados em .ico ou .bmp (maiúsculas ou minúsculas) são lidos como
ícones e bitmaps; qualquer outra entrada é lida conforme o que contém: um
programa ou biblioteca de ícones (.exe, .dll, .icl, ...), um ícone, um cursor,
um bitmap ou uma imagem. Os ícones de um programa vêm na ordem dos seus
recursos. Um arquivo que nada consegue ler, ou cuja conversão falha, é
informado em stderr e os demais ainda são convertidos. Com -d, uma entrada
cujo nome de ícone já foi usado por uma entrada anterior da mesma execução é
informada e não é gravada.

--list mostra, para cada ícone, seu índice, seu nome ou número de recurso
(- para um arquivo que é ele próprio um ícone ou uma imagem) e suas imagens
como LARGURAxALTURAxBITS (LARGURAxALTURA para um bitmap ou uma imagem),
separadas por espaços; com várias entradas, cada linha começa com &quot;ENTRADA: &quot;.

Cada arquivo de ícone é gravado em um arquivo temporário ao lado dele e
renomeado sobre o antigo somente quando está completo, de modo que uma falha
nunca deixa um arquivo danificado. Quando o comando termina com 0, todo
arquivo de ícone que ele gravou está no disco e sobrevive a uma queda de
energia. Uma saída que existe e não é um arquivo (um dispositivo ou um pipe
nomeado) é gravada no lugar, nunca substituída. Status de saída: 0 quando
todos os arquivos foram convertidos (ou listados), 1 quando algum falhou, 2
para uma linha de comando incorreta.
</translation>
    </message>
    <message>
        <source>An image stored as PNG is listed with :png after it (256x256x32:png); images
of an icon that cannot be read are named on stderr and left out.
</source>
        <translation>Uma imagem gravada como PNG é listada com :png depois (256x256x32:png); as
imagens de um ícone que não podem ser lidas são nomeadas em stderr e deixadas
de fora.
</translation>
    </message>
    <message>
        <source>-d does not make FOLDER: one that is not there, or cannot be written into, is
reported once and nothing is converted.
</source>
        <translation>-d não cria PASTA: uma que não existe ou em que não se pode escrever é
informada uma vez, e nada é convertido.
</translation>
    </message>
    <message>
        <source>Cannot write into folder %1: %2</source>
        <translation>Não foi possível gravar na pasta %1: %2</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>saída padrão</translation>
    </message>
    <message>
        <source>Without --transparent, a picture with see-through pixels whose other pixels
need white is given the colour they need least as its transparent colour,
as the editor does when it opens one.
</source>
        <translation>Sem --transparent, uma imagem com pixels transparentes cujos outros pixels
precisam do branco recebe como cor transparente a que eles menos precisam,
como o editor faz ao abri-la.
</translation>
    </message>
    <message>
        <source>--depth given twice</source>
        <translation>--depth informado duas vezes</translation>
    </message>
    <message>
        <source>--depth needs depths of 4, 8 or 32 separated by commas, not %1</source>
        <translation>--depth precisa de profundidades de 4, 8 ou 32 separadas por vírgulas, não %1</translation>
    </message>
    <message>
        <source>--list takes no -o, -d, --index, --transparent, --dither, --sizes or --depth</source>
        <translation>--list não aceita -o, -d, --index, --transparent, --dither, --sizes nem --depth</translation>
    </message>
    <message>
        <source>Usage: iconedit-convert [--transparent COLOR] INPUT... [--index N]
                        [--dither HOW] [--sizes LIST] [--depth LIST]
                        -o OUTPUT.ico | -d FOLDER
       iconedit-convert --list INPUT...

</source>
        <translation>Uso: iconedit-convert [--transparent COR] ENTRADA... [--index N]
                      [--dither MODO] [--sizes LIST] [--depth LIST]
                      -o SAÍDA.ico | -d PASTA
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
        <translation>  --depth LIST           dar cada tamanho em cada uma destas profundidades,
                         como 4,32: 4 são as 16 cores como acima; 32 é cor
                         plena com alfa, feita da própria imagem (média em
                         luz linear, ou ampliada por pixels inteiros), o 256
                         gravado como PNG; 8 são 256 cores próprias da
                         imagem, exatas se ela não tem mais, senão reduzidas
                         às mais parecidas; as imagens que o ícone tem numa
                         profundidade são mantidas; sem ela, 4
</translation>
    </message>
    <message>
        <source>--into given twice</source>
        <translation>--into informado duas vezes</translation>
    </message>
    <message>
        <source>--into needs a program</source>
        <translation>--into precisa de um programa</translation>
    </message>
    <message>
        <source>--name given twice</source>
        <translation>--name informado duas vezes</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>--name precisa de um nome</translation>
    </message>
    <message>
        <source>--name and --unsigned go with --into</source>
        <translation>--name e --unsigned acompanham --into</translation>
    </message>
    <message>
        <source>--into takes no --list or -d</source>
        <translation>--into não aceita --list nem -d</translation>
    </message>
    <message>
        <source>give --index or --name, not both</source>
        <translation>informe --index ou --name, não ambos</translation>
    </message>
    <message>
        <source>-o with --into needs the name of the new program</source>
        <translation>-o com --into precisa do nome do programa novo</translation>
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
Em um programa ou biblioteca do Windows:
       iconedit-convert ICON... --into PROGRAM [--index N | --name NAME]
                        [-o NEW_PROGRAM] [--unsigned]

  --into PROGRAM         põe as imagens do primeiro ícone de cada ICON,
                         convertidas como acima, em PROGRAM (.exe, .dll) como
                         um só ícone: o seu N-ésimo ícone (--index, a partir de
                         1; sem ele, o primeiro)
  --name NAME            em vez disso, o ícone com o nome ou número NAME,
                         adicionado quando PROGRAM não tem nenhum com esse nome
  --unsigned             grava um PROGRAM assinado sem a assinatura, que o
                         ícone novo quebraria; ele precisa ser assinado de novo

PROGRAM é substituído como os arquivos de ícone, mantendo as permissões, ou
fica como está quando -o nomeia o programa novo. Todos os outros recursos e os
dados após as seções do programa são mantidos; um programa cuja estrutura não
permite isso (compactado, ou com dados após as seções que teriam de ser
movidos) é recusado com o motivo, assim como programas assinados sem --unsigned
e programas de 16 bits.
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Icons</source>
        <translation>Ícones</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Cursors</source>
        <translation>Cursores</translation>
    </message>
    <message>
        <source>Programs and Icon Libraries</source>
        <translation>Programas e bibliotecas de ícones</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Icon %1 of %2</source>
        <translation>Ícone %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>This file holds %n icons. Choose the one to open:</source>
        <translation>
            <numerusform>Este arquivo contém %n ícone. Escolha qual abrir:</numerusform>
            <numerusform>Este arquivo contém %n ícones. Escolha qual abrir:</numerusform>
        </translation>
    </message>
    <message>
        <source>Save changes to the icon?</source>
        <translation>Salvar as alterações no ícone?</translation>
    </message>
    <message>
        <source>Nearest colours</source>
        <translation>Cores mais próximas</translation>
    </message>
    <message>
        <source>Ordered dithering</source>
        <translation>Pontilhamento ordenado</translation>
    </message>
    <message>
        <source>Error diffusion</source>
        <translation>Difusão de erro</translation>
    </message>
    <message>
        <source>The picture has more colours than the icon. Choose how to reduce them:</source>
        <translation>A imagem tem mais cores que o ícone. Escolha como reduzi-las:</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 de %3</translation>
    </message>
    <message>
        <source>All Icons and Pictures</source>
        <translation>Todos os ícones e imagens</translation>
    </message>
    <message>
        <source>The transparent colour becomes %1, the colour this picture needs least, so that none of its colours is lost.</source>
        <translation>A cor transparente passa a ser %1, a cor de que esta imagem menos precisa, para que nenhuma de suas cores se perca.</translation>
    </message>
    <message>
        <source>The icon %1 was opened from %2. Save it into the program, or as an .ico file?</source>
        <translation>O ícone %1 foi aberto de %2. Salvá-lo no programa ou como arquivo .ico?</translation>
    </message>
    <message>
        <source>Save into the program</source>
        <translation>Salvar no programa</translation>
    </message>
    <message>
        <source>Replace the icon inside the program</source>
        <translation>Substituir o ícone dentro do programa</translation>
    </message>
    <message>
        <source>Save as an .ico file…</source>
        <translation>Salvar como arquivo .ico…</translation>
    </message>
    <message>
        <source>Choose an .ico file to save the icon in</source>
        <translation>Escolher um arquivo .ico para salvar o ícone</translation>
    </message>
    <message>
        <source>%1 is signed, and a new icon breaks its signature. Save it without the signature? It must then be signed again.</source>
        <translation>%1 está assinado, e um ícone novo quebra a assinatura. Salvar sem a assinatura? Depois ele precisa ser assinado de novo.</translation>
    </message>
    <message>
        <source>Save without the signature</source>
        <translation>Salvar sem a assinatura</translation>
    </message>
    <message>
        <source>Write the program without its signature, to be signed again</source>
        <translation>Gravar o programa sem a assinatura, para ser assinado de novo</translation>
    </message>
    <message>
        <source>Update Them from the Changed One</source>
        <translation>Atualizá-las a partir da alterada</translation>
    </message>
    <message>
        <source>Keep Them as They Are</source>
        <translation>Mantê-las como estão</translation>
    </message>
    <message>
        <source>Leave Them Out</source>
        <translation>Deixá-las de fora</translation>
    </message>
    <message>
        <source>The %1 at %2</source>
        <translation>A imagem %1 com %2</translation>
    </message>
    <message>
        <source>%1 has more colours than it can hold: Save reduces them to 256.</source>
        <translation>%1 tem mais cores do que comporta: salvar as reduz a 256.</translation>
    </message>
    <message>
        <source>%1 still shows the old picture, and Windows shows that one first.</source>
        <translation>%1 ainda mostra o desenho antigo, e o Windows mostra essa primeiro.</translation>
    </message>
    <message>
        <source>%1 still shows the old picture.</source>
        <translation>%1 ainda mostra o desenho antigo.</translation>
    </message>
    <message>
        <source>Update them from the changed one, keep them as they are, or leave them out?</source>
        <translation>Atualizá-las a partir da alterada, mantê-las como estão ou deixá-las de fora?</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Não foi possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Não foi possível criar o arquivo %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Falha ao definir os dados de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Bitmap image is too large: the limit is %1 megapixels</source>
        <translation>A imagem bitmap é grande demais: o limite é de %1 megapixels</translation>
    </message>
    <message>
        <source>Cannot read file %1: no icon, cursor, bitmap or picture was found in it</source>
        <translation>Não foi possível ler o arquivo %1: nenhum ícone, cursor, bitmap ou imagem foi encontrado nele</translation>
    </message>
    <message>
        <source>Cannot read the icons of %1: the file is damaged</source>
        <translation>Não foi possível ler os ícones de %1: o arquivo está danificado</translation>
    </message>
    <message>
        <source>The file %1 holds no icons</source>
        <translation>O arquivo %1 não contém ícones</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>A imagem do ícone não é válida</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>A imagem bitmap não é válida</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erro de leitura no fluxo</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erro de escrita no fluxo</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Não foi possível abrir o arquivo %1: %2</translation>
    </message>
    <message>
        <source>it is a named pipe</source>
        <translation>é um pipe nomeado</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>é um dispositivo</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>é um socket</translation>
    </message>
    <message>
        <source>Cannot read file %1: it holds more than %2 megabytes</source>
        <translation>Não foi possível ler o arquivo %1: ele contém mais de %2 megabytes</translation>
    </message>
    <message>
        <source>Picture is too large: the limit is %1 megapixels</source>
        <translation>A imagem é grande demais: o limite é de %1 megapixels</translation>
    </message>
    <message>
        <source>image %1 (%2 × %3)</source>
        <translation>imagem %1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Some images of the icon cannot be read and are left out: %1</source>
        <translation>Algumas imagens do ícone não podem ser lidas e foram deixadas de fora: %1</translation>
    </message>
    <message>
        <source>Cannot write the icon into %1: %2</source>
        <translation>Não é possível gravar o ícone em %1: %2</translation>
    </message>
    <message>
        <source>its resources lie outside its resource section, as in a packed program</source>
        <translation>seus recursos estão fora da sua seção de recursos, como em um programa compactado</translation>
    </message>
    <message>
        <source>its sections do not lie where its headers say, as in a packed program</source>
        <translation>suas seções não estão onde seus cabeçalhos indicam, como em um programa compactado</translation>
    </message>
    <message>
        <source>its resources share their section with other data</source>
        <translation>seus recursos dividem a seção com outros dados</translation>
    </message>
    <message>
        <source>it is packed (section %1)</source>
        <translation>ele está compactado (seção %1)</translation>
    </message>
    <message>
        <source>it is signed, and a new icon would break the signature; it can be written without its signature and must then be signed again</source>
        <translation>ele está assinado, e um ícone novo quebraria a assinatura; pode ser gravado sem a assinatura e então precisa ser assinado de novo</translation>
    </message>
    <message>
        <source>its signature does not lie at the end of the file</source>
        <translation>sua assinatura não está no fim do arquivo</translation>
    </message>
    <message>
        <source>the icon needs more room, and the %1 bytes of data after its last section would have to move, which would break the offsets that point into them</source>
        <translation>o ícone precisa de mais espaço, e os %1 bytes de dados após a sua última seção teriam de ser movidos, o que quebraria os deslocamentos que apontam para eles</translation>
    </message>
    <message>
        <source>the icon needs more room, and its section %1 after the resources cannot be moved</source>
        <translation>o ícone precisa de mais espaço, e a sua seção %1 após os recursos não pode ser movida</translation>
    </message>
    <message>
        <source>it has no resource section, and its headers have no room for one</source>
        <translation>ele não tem seção de recursos, e seus cabeçalhos não têm espaço para uma</translation>
    </message>
    <message>
        <source>icons cannot yet be written into 16-bit programs and icon libraries</source>
        <translation>ainda não é possível gravar ícones em programas de 16 bits e bibliotecas de ícones</translation>
    </message>
    <message>
        <source>it is no Windows program or library</source>
        <translation>não é um programa nem uma biblioteca do Windows</translation>
    </message>
    <message>
        <source>it has no free numbers left for the images</source>
        <translation>não restam números livres para as imagens</translation>
    </message>
    <message>
        <source>it has no icon %1</source>
        <translation>ele não tem o ícone %1</translation>
    </message>
    <message>
        <source>the program would grow beyond 4 gigabytes</source>
        <translation>o programa passaria de 4 gigabytes</translation>
    </message>
    <message>
        <source>%1 was written without its signature: it must be signed again</source>
        <translation>%1 foi gravado sem a assinatura: precisa ser assinado de novo</translation>
    </message>
    <message>
        <source>its icon %1 is no longer where it was when it was opened</source>
        <translation>seu ícone %1 não está mais onde estava quando foi aberto</translation>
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
        <translation>Adicionar %1 × %1</translation>
    </message>
    <message>
        <source>Add %1 × %1, Enlarged</source>
        <translation>Adicionar %1 × %1, ampliado</translation>
    </message>
    <message>
        <source>Remove This Size</source>
        <translation>Remover este tamanho</translation>
    </message>
    <message>
        <source>Add %1 × %1, 32 Bits</source>
        <translation>Adicionar %1 × %1, 32 bits</translation>
    </message>
    <message>
        <source>Make 16 Colours from %1</source>
        <translation>Criar 16 cores a partir de %1</translation>
    </message>
    <message>
        <source>Make 16 Colours from This Size</source>
        <translation>Criar 16 cores a partir deste tamanho</translation>
    </message>
    <message>
        <source>Replace %1 by a Picture…</source>
        <translation>Substituir %1 por uma imagem…</translation>
    </message>
    <message>
        <source>Replace This Size by a Picture…</source>
        <translation>Substituir este tamanho por uma imagem…</translation>
    </message>
    <message>
        <source>%1, 1 bit</source>
        <translation>%1, 1 bit</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
    <message>
        <source>2 colours</source>
        <translation>2 cores</translation>
    </message>
    <message>
        <source>16 colours</source>
        <translation>16 cores</translation>
    </message>
    <message>
        <source>256 colours</source>
        <translation>256 cores</translation>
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
        <translation>Substituir %1 pela imagem colada</translation>
    </message>
    <message>
        <source>Replace This Size by the Pasted Picture</source>
        <translation>Substituir este tamanho pela imagem colada</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Brush Color, Click a Color to Change</source>
        <translation>Cor do pincel, clique em uma cor para alterá-la</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Salvar ícone</translation>
    </message>
    <message>
        <source>Transparent Color, Click to Change</source>
        <translation>Cor transparente, clique para alterá-la</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open Icon</source>
        <translation>Abrir ícone</translation>
    </message>
    <message>
        <source>Brush Color</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Invisível</translation>
    </message>
    <message>
        <source>&apos;X-Or&apos; Mask</source>
        <translation>Máscara &apos;X-Or&apos;</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Desfazer a última alteração</translation>
    </message>
    <message>
        <source>Bitmap Preview</source>
        <translation>Prévia do bitmap</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Erase Current Icon</source>
        <translation>Apagar o ícone atual</translation>
    </message>
    <message>
        <source>Click Tool Button to Change</source>
        <translation>Clique em um botão de ferramenta para mudar de ferramenta</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Desenho</translation>
    </message>
    <message>
        <source>Pixel Pen</source>
        <translation>Caneta de pixel</translation>
    </message>
    <message>
        <source>Line Tool</source>
        <translation>Ferramenta de linha</translation>
    </message>
    <message>
        <source>Rectangle Outline</source>
        <translation>Contorno de retângulo</translation>
    </message>
    <message>
        <source>Rectangle Solid</source>
        <translation>Retângulo preenchido</translation>
    </message>
    <message>
        <source>Ellipse Outline</source>
        <translation>Contorno de elipse</translation>
    </message>
    <message>
        <source>Ellipse Solid</source>
        <translation>Elipse preenchida</translation>
    </message>
    <message>
        <source>Flood Fill</source>
        <translation>Preenchimento de área</translation>
    </message>
    <message>
        <source>&apos;And&apos; Mask</source>
        <translation>Máscara &apos;And&apos;</translation>
    </message>
    <message>
        <source>Icon Preview</source>
        <translation>Prévia do ícone</translation>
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
        <translation>Ícone</translation>
    </message>
    <message>
        <source>Undo To</source>
        <translation>Voltar a</translation>
    </message>
    <message>
        <source>Undo Preview</source>
        <translation>Prévia de desfazer</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Rolar para a direita</translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <translation>Rolar para a esquerda</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Rolar para cima</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Rolar para baixo</translation>
    </message>
    <message>
        <source>Icon Preview, Right-Click for Sizes</source>
        <translation>Prévia do ícone, clique direito para os tamanhos</translation>
    </message>
    <message>
        <source>Hide More Tools</source>
        <translation>Ocultar mais ferramentas</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Mais ferramentas</translation>
    </message>
    <message>
        <source>Color Picker (I): Click a Cell to Take Its Color</source>
        <translation>Conta-gotas (I): clique em uma célula para pegar sua cor</translation>
    </message>
    <message>
        <source>Rectangle Selection (M): Drag to Select, Drag Inside to Move</source>
        <translation>Seleção retangular (M): arraste para selecionar, arraste dentro para mover</translation>
    </message>
    <message>
        <source>Replace Color (R): Click a Cell to Recolor Every Cell of Its Color</source>
        <translation>Substituir cor (R): clique em uma célula para recolorir todas as células da sua cor</translation>
    </message>
    <message>
        <source>Mirror Drawing (Shift+M): Every Tool Also Draws Its Mirror Image About the Red Line</source>
        <translation>Desenho espelhado (Shift+M): cada ferramenta também desenha sua imagem espelhada em relação à linha vermelha</translation>
    </message>
    <message>
        <source>Flip Horizontally (Shift+H)</source>
        <translation>Inverter horizontalmente (Shift+H)</translation>
    </message>
    <message>
        <source>Flip Vertically (Shift+V)</source>
        <translation>Inverter verticalmente (Shift+V)</translation>
    </message>
    <message>
        <source>Rotate Clockwise (Shift+R)</source>
        <translation>Girar no sentido horário (Shift+R)</translation>
    </message>
    <message>
        <source>Rotate Counter-Clockwise (Ctrl+Shift+R)</source>
        <translation>Girar no sentido anti-horário (Ctrl+Shift+R)</translation>
    </message>
    <message>
        <source>Brush Color, Click Here for Any Color</source>
        <translation>Cor do pincel, clique aqui para qualquer cor</translation>
    </message>
    <message>
        <source>Transparent, Click to Paint See-Through (Alpha 0)</source>
        <translation>Transparente, clique para pintar transparente (alfa 0)</translation>
    </message>
</context>
</TS>
