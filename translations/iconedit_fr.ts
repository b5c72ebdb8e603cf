<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Accessibility</name>
    <message>
        <source>Icon grid</source>
        <translation>Grille de l&apos;icône</translation>
    </message>
    <message>
        <source>Brush colour: </source>
        <translation>Couleur du pinceau&#xa0;: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauver</translation>
    </message>
    <message>
        <source>Transparent colour: </source>
        <translation>Couleur transparente&#xa0;: </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Défaire</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Current tool: Pixel pen</source>
        <translation>Outil actuel&#xa0;: Crayon à pixels</translation>
    </message>
    <message>
        <source>Pixel pen</source>
        <translation>Crayon à pixels</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Rectangle outline</source>
        <translation>Contour de rectangle</translation>
    </message>
    <message>
        <source>Solid rectangle</source>
        <translation>Rectangle plein</translation>
    </message>
    <message>
        <source>Ellipse outline</source>
        <translation>Contour d&apos;ellipse</translation>
    </message>
    <message>
        <source>Solid ellipse</source>
        <translation>Ellipse pleine</translation>
    </message>
    <message>
        <source>Flood fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Click to give the previews the brush colour as background</source>
        <translation>Cliquez pour donner aux aperçus la couleur du pinceau comme arrière-plan</translation>
    </message>
    <message>
        <source>Bitmap preview</source>
        <translation>Aperçu du bitmap</translation>
    </message>
    <message>
        <source>Mask preview</source>
        <translation>Aperçu du masque</translation>
    </message>
    <message>
        <source>Icon preview</source>
        <translation>Aperçu de l&apos;icône</translation>
    </message>
    <message>
        <source>Undo preview</source>
        <translation>Aperçu de l&apos;annulation</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Faire défiler vers la droite</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Faire défiler vers la gauche</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Faire défiler vers le haut</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Faire défiler vers le bas</translation>
    </message>
    <message>
        <source>Current tool: %1</source>
        <translation>Outil actuel&#xa0;: %1</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>Rouge %1, vert %2, bleu %3</translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation>Colonne %1, ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Column %1, row %2 of %3: %4</source>
        <translation>Colonne %1, ligne %2 sur %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>Sizes of the icon</source>
        <translation>Tailles de l&apos;icône</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Autres outils</translation>
    </message>
    <message>
        <source>Colour picker</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Rectangle selection</source>
        <translation>Sélection rectangulaire</translation>
    </message>
    <message>
        <source>Replace colour</source>
        <translation>Remplacer la couleur</translation>
    </message>
    <message>
        <source>Mirror drawing</source>
        <translation>Dessin en miroir</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Rotate clockwise</source>
        <translation>Pivoter dans le sens horaire</translation>
    </message>
    <message>
        <source>Rotate counter-clockwise</source>
        <translation>Pivoter dans le sens antihoraire</translation>
    </message>
</context>
<context>
    <name>Colors</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Bleu canard</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Vert vif</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 nécessite une valeur</translation>
    </message>
    <message>
        <source>unknown colour %1 (one of: %2)</source>
        <translation>couleur inconnue %1 (valeurs possibles : %2)</translation>
    </message>
    <message>
        <source>--index given twice</source>
        <translation>--index indiqué deux fois</translation>
    </message>
    <message>
        <source>--index needs a number from 1 up, not %1</source>
        <translation>--index nécessite un nombre supérieur ou égal à 1, et non %1</translation>
    </message>
    <message>
        <source>-o given twice</source>
        <translation>-o indiqué deux fois</translation>
    </message>
    <message>
        <source>-d given twice</source>
        <translation>-d indiqué deux fois</translation>
    </message>
    <message>
        <source>no input file</source>
        <translation>aucun fichier d&apos;entrée</translation>
    </message>
    <message>
        <source>give either -o OUTPUT.ico or -d FOLDER</source>
        <translation>indiquez soit -o SORTIE.ico, soit -d DOSSIER</translation>
    </message>
    <message>
        <source>-o takes one input; use -d FOLDER for several</source>
        <translation>-o n&apos;accepte qu&apos;une seule entrée ; utilisez -d DOSSIER pour plusieurs</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o nécessite un nom de fichier</translation>
    </message>
    <message>
        <source>-d needs a folder</source>
        <translation>-d nécessite un dossier</translation>
    </message>
    <message>
        <source>Try &apos;iconedit-convert --help&apos;.</source>
        <translation>Essayez « iconedit-convert --help ».</translation>
    </message>
    <message>
        <source>%1: icon %2</source>
        <translation>%1: icône %2</translation>
    </message>
    <message>
        <source>%1: not converted: %2 holds the icon of %3</source>
        <translation>%1: conversion non effectuée, car %2 contient déjà l&apos;icône de %3</translation>
    </message>
    <message>
        <source>There is no icon %1: the file holds 1 icon</source>
        <translation>Il n&apos;y a pas d&apos;icône %1 : le fichier ne contient qu&apos;une icône</translation>
    </message>
    <message numerus="yes">
        <source>There is no icon %1: the file holds %n icons</source>
        <translation>
            <numerusform>Il n&apos;y a pas d&apos;icône %1 : le fichier contient %n icône</numerusform>
            <numerusform>Il n&apos;y a pas d&apos;icône %1 : le fichier contient %n icônes</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown dithering %1 (one of: none ordered diffusion)</source>
        <translation>tramage inconnu %1 (valeurs possibles : none ordered diffusion)</translation>
    </message>
    <message>
        <source>--sizes given twice</source>
        <translation>--sizes indiqué deux fois</translation>
    </message>
    <message>
        <source>--sizes needs sizes from 1 to 256 separated by commas, not %1</source>
        <translation>--sizes nécessite des tailles de 1 à 256 séparées par des virgules, et non %1</translation>
    </message>
    <message>
        <source>Turns icons, cursors, bitmaps, pictures and the icons of programs and icon
libraries into the 32 x 32, 16-colour icon files that Icon Editor saves: each
input is opened as the editor opens it and saved as it saves.

</source>
        <translation>Convertit des icônes, des curseurs, des bitmaps, des images ainsi que les
icônes de programmes et de bibliothèques d&apos;icônes en fichiers d&apos;icône de
32 x 32 en 16 couleurs tels que les enregistre l&apos;Éditeur d&apos;icônes : chaque
entrée est ouverte et enregistrée exactement comme l&apos;éditeur le fait.

</translation>
    </message>
    <message>
        <source>An icon of several sizes keeps them all, each image as it was read; a picture
or a bitmap gives one 32 x 32 image. An INPUT of - is standard input.

</source>
        <translation>Une icône de plusieurs tailles les garde toutes, chaque image telle qu&apos;elle a
été lue ; une image ou un bitmap donne une seule image de 32 x 32. Une ENTRÉE -
est l&apos;entrée standard.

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
        <translation>  -o SORTIE.ico          écrire l&apos;icône de l&apos;unique ENTRÉE dans SORTIE.ico ;
                         avec « - », l&apos;écrire sur la sortie standard
  -d DOSSIER             écrire l&apos;icône de chaque ENTRÉE dans DOSSIER, sous le
                         nom de l&apos;entrée avec l&apos;extension .ico ; une entrée de
                         plusieurs icônes donne un fichier par icône,
                         NOM-1.ico, NOM-2.ico, ...
  --index N              convertir la N-ième icône (à partir de 1) de chaque
                         ENTRÉE ; sans cette option, la première, ou avec -d
                         toutes les icônes
  --list                 afficher les icônes de chaque ENTRÉE, une ligne par
                         icône : INDEX NOM IMAGE..., sans rien convertir
  --transparent COULEUR  rendre transparentes les cases de cette couleur (blanc
                         par défaut) ; valeurs possibles :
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
        <translation>  --dither MÉTHODE       comment les couleurs d&apos;une image deviennent les 16
                         couleurs : none : chaque pixel prend la couleur la
                         plus proche (par défaut) ; ordered : un motif fin et
                         régulier de deux couleurs ; diffusion : l&apos;erreur de
                         chaque pixel passe à ses voisins, le dégradé le plus
                         fin ; icônes et bitmaps gardent leurs couleurs
</translation>
    </message>
    <message>
        <source>  --sizes LIST           give each icon file exactly these sizes, such as
                         16,24,32,48,256: a missing size up to 48 is made
                         from the nearest drawn one, a larger one is the
                         32 x 32 (or 48 x 48) enlarged by whole pixels, and
                         256 is stored as PNG
</source>
        <translation>  --sizes LIST           donner à chaque fichier d&apos;icône exactement ces
                         tailles, par exemple 16,24,32,48,256 : une taille
                         manquante jusqu&apos;à 48 est faite de la plus proche
                         dessinée, une plus grande est l&apos;image 32 x 32 (ou
                         48 x 48) agrandie par pixels entiers, et 256 est
                         stockée en PNG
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
        <translation>  --help                 afficher cette aide
  --version              afficher la version

Les noms finissant par .ico ou .bmp (en majuscules ou en minuscules) sont lus
comme des icônes et des bitmaps ; toute autre entrée est lue d&apos;après son
contenu : un programme ou une bibliothèque d&apos;icônes (.exe, .dll, .icl, ...),
une icône, un curseur, un bitmap ou une image. Les icônes d&apos;un programme
viennent dans l&apos;ordre de ses ressources. Un fichier que rien ne sait lire, ou
dont la conversion échoue, est signalé sur la sortie d&apos;erreur et les autres
sont tout de même convertis. Avec -d, une entrée dont le nom d&apos;icône a déjà été
pris par une entrée précédente de la même exécution est signalée et n&apos;est pas
écrite.

--list affiche, pour chaque icône, son index, son nom ou son numéro de
ressource (« - » pour un fichier qui est lui-même une seule icône ou image) et
ses images sous la forme LARGEURxHAUTEURxBITS (LARGEURxHAUTEUR pour un bitmap
ou une image), séparés par des espaces ; avec plusieurs entrées, chaque ligne
commence par &quot;ENTRÉE: &quot;.

Chaque fichier d&apos;icône est d&apos;abord écrit dans un fichier temporaire placé à
côté, puis renommé par-dessus l&apos;ancien une fois complet : un échec ne laisse
donc jamais de fichier endommagé. Lorsque la commande se termine avec le
code 0, chaque fichier d&apos;icône qu&apos;elle a écrit se trouve sur le disque et
résiste à une coupure de courant. Une sortie qui existe et n&apos;est pas un fichier
(un périphérique ou un tube nommé) est écrite sur place, jamais remplacée. Code
de retour : 0 si chaque fichier a été converti (ou listé), 1 si l&apos;un d&apos;eux a
échoué, 2 pour une ligne de commande incorrecte.
</translation>
    </message>
    <message>
        <source>An image stored as PNG is listed with :png after it (256x256x32:png); images
of an icon that cannot be read are named on stderr and left out.
</source>
        <translation>Une image stockée en PNG est listée suivie de :png (256x256x32:png) ; les
images illisibles d&apos;une icône sont nommées sur stderr et laissées de côté.
</translation>
    </message>
    <message>
        <source>-d does not make FOLDER: one that is not there, or cannot be written into, is
reported once and nothing is converted.
</source>
        <translation>-d ne crée pas DOSSIER&#xa0;: un dossier absent ou où l&apos;on ne peut pas écrire est
signalé une fois, et rien n&apos;est converti.
</translation>
    </message>
    <message>
        <source>Cannot write into folder %1: %2</source>
        <translation>Impossible d&apos;écrire dans le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>sortie standard</translation>
    </message>
    <message>
        <source>Without --transparent, a picture with see-through pixels whose other pixels
need white is given the colour they need least as its transparent colour,
as the editor does when it opens one.
</source>
        <translation>Sans --transparent, une image aux pixels transparents dont les autres pixels
ont besoin du blanc reçoit comme couleur transparente celle dont ils ont le
moins besoin, comme le fait l&apos;éditeur quand il en ouvre une.
</translation>
    </message>
    <message>
        <source>--depth given twice</source>
        <translation>--depth indiqué deux fois</translation>
    </message>
    <message>
        <source>--depth needs depths of 4, 8 or 32 separated by commas, not %1</source>
        <translation>--depth attend des profondeurs 4, 8 ou 32 séparées par des virgules, pas %1</translation>
    </message>
    <message>
        <source>--list takes no -o, -d, --index, --transparent, --dither, --sizes or --depth</source>
        <translation>--list n&apos;accepte ni -o, ni -d, ni --index, ni --transparent, ni --dither, ni --sizes, ni --depth</translation>
    </message>
    <message>
        <source>Usage: iconedit-convert [--transparent COLOR] INPUT... [--index N]
                        [--dither HOW] [--sizes LIST] [--depth LIST]
                        -o OUTPUT.ico | -d FOLDER
       iconedit-convert --list INPUT...

</source>
        <translation>Usage : iconedit-convert [--transparent COULEUR] ENTRÉE... [--index N]
                         [--dither MÉTHODE] [--sizes LIST] [--depth LIST]
                         -o SORTIE.ico | -d DOSSIER
        iconedit-convert --list ENTRÉE...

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
        <translation>  --depth LIST           donner chaque taille à chacune de ces profondeurs,
                         par exemple 4,32 : 4 est les 16 couleurs comme
                         ci-dessus ; 32 est la couleur pleine avec alpha,
                         faite de l&apos;image elle-même (moyenne en lumière
                         linéaire, ou agrandie par pixels entiers), 256
                         stockée en PNG ; 8 est 256 couleurs propres à
                         l&apos;image, exactes tant qu&apos;elle n&apos;en a pas plus,
                         sinon réduites aux plus ressemblantes ; les images
                         que l&apos;icône a à une profondeur sont gardées ; sans
                         elle, 4
</translation>
    </message>
    <message>
        <source>--into given twice</source>
        <translation>--into donné deux fois</translation>
    </message>
    <message>
        <source>--into needs a program</source>
        <translation>--into a besoin d&apos;un programme</translation>
    </message>
    <message>
        <source>--name given twice</source>
        <translation>--name donné deux fois</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>--name a besoin d&apos;un nom</translation>
    </message>
    <message>
        <source>--name and --unsigned go with --into</source>
        <translation>--name et --unsigned vont avec --into</translation>
    </message>
    <message>
        <source>--into takes no --list or -d</source>
        <translation>--into ne prend ni --list ni -d</translation>
    </message>
    <message>
        <source>give --index or --name, not both</source>
        <translation>donnez --index ou --name, pas les deux</translation>
    </message>
    <message>
        <source>-o with --into needs the name of the new program</source>
        <translation>-o avec --into a besoin du nom du nouveau programme</translation>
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
Dans un programme ou une bibliothèque Windows :
       iconedit-convert ICON... --into PROGRAM [--index N | --name NAME]
                        [-o NEW_PROGRAM] [--unsigned]

  --into PROGRAM         met les images de la première icône de chaque ICON,
                         converties comme ci-dessus, dans PROGRAM (.exe, .dll)
                         comme une seule icône : sa N-ième icône (--index, à
                         partir de 1 ; sans lui, la première)
  --name NAME            plutôt l&apos;icône nommée ou numérotée NAME, ajoutée si
                         PROGRAM n&apos;en a aucune de ce nom
  --unsigned             écrit un PROGRAM signé sans sa signature, que la
                         nouvelle icône invaliderait ; il doit être signé à
                         nouveau

PROGRAM est remplacé comme les fichiers d&apos;icône, en gardant ses droits, ou
laissé tel quel si -o nomme le nouveau programme. Toutes les autres ressources
et les données après les sections du programme sont gardées ; un programme dont
la structure ne le permet pas (compressé, ou avec des données après ses
sections qui devraient être déplacées) est refusé avec la raison, de même que
les programmes signés sans --unsigned et les programmes 16 bits.
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Icons</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Cursors</source>
        <translation>Curseurs</translation>
    </message>
    <message>
        <source>Programs and Icon Libraries</source>
        <translation>Programmes et bibliothèques d&apos;icônes</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Icon %1 of %2</source>
        <translation>Icône %1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>This file holds %n icons. Choose the one to open:</source>
        <translation>
            <numerusform>Ce fichier contient %n icône. Choisissez celle à ouvrir&#xa0;:</numerusform>
            <numerusform>Ce fichier contient %n icônes. Choisissez celle à ouvrir&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Save changes to the icon?</source>
        <translation>Enregistrer les modifications de l&apos;icône&#xa0;?</translation>
    </message>
    <message>
        <source>Nearest colours</source>
        <translation>Couleurs les plus proches</translation>
    </message>
    <message>
        <source>Ordered dithering</source>
        <translation>Tramage ordonné</translation>
    </message>
    <message>
        <source>Error diffusion</source>
        <translation>Diffusion d&apos;erreur</translation>
    </message>
    <message>
        <source>The picture has more colours than the icon. Choose how to reduce them:</source>
        <translation>L&apos;image a plus de couleurs que l&apos;icône. Choisissez comment les réduire :</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 sur %3</translation>
    </message>
    <message>
        <source>All Icons and Pictures</source>
        <translation>Toutes les icônes et images</translation>
    </message>
    <message>
        <source>The transparent colour becomes %1, the colour this picture needs least, so that none of its colours is lost.</source>
        <translation>La couleur transparente devient %1, la couleur dont cette image a le moins besoin, afin qu&apos;aucune de ses couleurs ne soit perdue.</translation>
    </message>
    <message>
        <source>The icon %1 was opened from %2. Save it into the program, or as an .ico file?</source>
        <translation>L&apos;icône %1 a été ouverte depuis %2. L&apos;enregistrer dans le programme, ou comme fichier .ico&#xa0;?</translation>
    </message>
    <message>
        <source>Save into the program</source>
        <translation>Enregistrer dans le programme</translation>
    </message>
    <message>
        <source>Replace the icon inside the program</source>
        <translation>Remplacer l&apos;icône à l&apos;intérieur du programme</translation>
    </message>
    <message>
        <source>Save as an .ico file…</source>
        <translation>Enregistrer comme fichier .ico…</translation>
    </message>
    <message>
        <source>Choose an .ico file to save the icon in</source>
        <translation>Choisir un fichier .ico où enregistrer l&apos;icône</translation>
    </message>
    <message>
        <source>%1 is signed, and a new icon breaks its signature. Save it without the signature? It must then be signed again.</source>
        <translation>%1 est signé, et une nouvelle icône invalide sa signature. L&apos;enregistrer sans la signature&#xa0;? Il devra alors être signé à nouveau.</translation>
    </message>
    <message>
        <source>Save without the signature</source>
        <translation>Enregistrer sans la signature</translation>
    </message>
    <message>
        <source>Write the program without its signature, to be signed again</source>
        <translation>Écrire le programme sans sa signature, à signer à nouveau</translation>
    </message>
    <message>
        <source>Update Them from the Changed One</source>
        <translation>Les mettre à jour d’après celle modifiée</translation>
    </message>
    <message>
        <source>Keep Them as They Are</source>
        <translation>Les garder telles quelles</translation>
    </message>
    <message>
        <source>Leave Them Out</source>
        <translation>Les omettre</translation>
    </message>
    <message>
        <source>The %1 at %2</source>
        <translation>L’image %1 en %2</translation>
    </message>
    <message>
        <source>%1 has more colours than it can hold: Save reduces them to 256.</source>
        <translation>%1 a plus de couleurs qu’elle ne peut en contenir : l’enregistrement les réduit à 256.</translation>
    </message>
    <message>
        <source>%1 still shows the old picture, and Windows shows that one first.</source>
        <translation>%1 montre encore l’ancien dessin, et Windows montre celle-là en premier.</translation>
    </message>
    <message>
        <source>%1 still shows the old picture.</source>
        <translation>%1 montre encore l’ancien dessin.</translation>
    </message>
    <message>
        <source>Update them from the changed one, keep them as they are, or leave them out?</source>
        <translation>Les mettre à jour d’après celle modifiée, les garder telles quelles ou les omettre ?</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible de définir les données de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Bitmap image is too large: the limit is %1 megapixels</source>
        <translation>L&apos;image bitmap est trop grande&#xa0;: la limite est de %1 mégapixels</translation>
    </message>
    <message>
        <source>Cannot read file %1: no icon, cursor, bitmap or picture was found in it</source>
        <translation>Impossible de lire le fichier %1&#xa0;: il ne contient ni icône, ni curseur, ni bitmap, ni image</translation>
    </message>
    <message>
        <source>Cannot read the icons of %1: the file is damaged</source>
        <translation>Impossible de lire les icônes de %1&#xa0;: le fichier est endommagé</translation>
    </message>
    <message>
        <source>The file %1 holds no icons</source>
        <translation>Le fichier %1 ne contient aucune icône</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>L&apos;image de l&apos;icône n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L&apos;image bitmap n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erreur de lecture du flux</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erreur d&apos;écriture du flux</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is a named pipe</source>
        <translation>c&apos;est un tube nommé</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>c&apos;est un périphérique</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>c&apos;est un socket</translation>
    </message>
    <message>
        <source>Cannot read file %1: it holds more than %2 megabytes</source>
        <translation>Impossible de lire le fichier %1&#xa0;: il contient plus de %2 mégaoctets</translation>
    </message>
    <message>
        <source>Picture is too large: the limit is %1 megapixels</source>
        <translation>L&apos;image est trop grande&#xa0;: la limite est de %1 mégapixels</translation>
    </message>
    <message>
        <source>image %1 (%2 × %3)</source>
        <translation>image %1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Some images of the icon cannot be read and are left out: %1</source>
        <translation>Certaines images de l&apos;icône sont illisibles et sont laissées de côté : %1</translation>
    </message>
    <message>
        <source>Cannot write the icon into %1: %2</source>
        <translation>Impossible d&apos;écrire l&apos;icône dans %1 : %2</translation>
    </message>
    <message>
        <source>its resources lie outside its resource section, as in a packed program</source>
        <translation>ses ressources se trouvent hors de sa section de ressources, comme dans un programme compressé</translation>
    </message>
    <message>
        <source>its sections do not lie where its headers say, as in a packed program</source>
        <translation>ses sections ne se trouvent pas là où ses en-têtes l&apos;indiquent, comme dans un programme compressé</translation>
    </message>
    <message>
        <source>its resources share their section with other data</source>
        <translation>ses ressources partagent leur section avec d&apos;autres données</translation>
    </message>
    <message>
        <source>it is packed (section %1)</source>
        <translation>il est compressé (section %1)</translation>
    </message>
    <message>
        <source>it is signed, and a new icon would break the signature; it can be written without its signature and must then be signed again</source>
        <translation>il est signé, et une nouvelle icône invaliderait la signature ; il peut être écrit sans sa signature et doit alors être signé à nouveau</translation>
    </message>
    <message>
        <source>its signature does not lie at the end of the file</source>
        <translation>sa signature ne se trouve pas à la fin du fichier</translation>
    </message>
    <message>
        <source>the icon needs more room, and the %1 bytes of data after its last section would have to move, which would break the offsets that point into them</source>
        <translation>l&apos;icône a besoin de plus de place, et les %1 octets de données après sa dernière section devraient être déplacés, ce qui casserait les positions qui y renvoient</translation>
    </message>
    <message>
        <source>the icon needs more room, and its section %1 after the resources cannot be moved</source>
        <translation>l&apos;icône a besoin de plus de place, et sa section %1 après les ressources ne peut pas être déplacée</translation>
    </message>
    <message>
        <source>it has no resource section, and its headers have no room for one</source>
        <translation>il n&apos;a pas de section de ressources, et ses en-têtes n&apos;ont pas de place pour une</translation>
    </message>
    <message>
        <source>icons cannot yet be written into 16-bit programs and icon libraries</source>
        <translation>les icônes ne peuvent pas encore être écrites dans les programmes 16 bits et les bibliothèques d&apos;icônes</translation>
    </message>
    <message>
        <source>it is no Windows program or library</source>
        <translation>ce n&apos;est ni un programme ni une bibliothèque Windows</translation>
    </message>
    <message>
        <source>it has no free numbers left for the images</source>
        <translation>il n&apos;a plus de numéros libres pour les images</translation>
    </message>
    <message>
        <source>it has no icon %1</source>
        <translation>il n&apos;a pas d&apos;icône %1</translation>
    </message>
    <message>
        <source>the program would grow beyond 4 gigabytes</source>
        <translation>le programme dépasserait 4 gigaoctets</translation>
    </message>
    <message>
        <source>%1 was written without its signature: it must be signed again</source>
        <translation>%1 a été écrit sans sa signature : il doit être signé à nouveau</translation>
    </message>
    <message>
        <source>its icon %1 is no longer where it was when it was opened</source>
        <translation>son icône %1 n&apos;est plus là où elle était à l&apos;ouverture</translation>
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
        <translation>%1, agrandie</translation>
    </message>
    <message>
        <source>Add %1 × %1</source>
        <translation>Ajouter %1 × %1</translation>
    </message>
    <message>
        <source>Add %1 × %1, Enlarged</source>
        <translation>Ajouter %1 × %1, agrandie</translation>
    </message>
    <message>
        <source>Remove This Size</source>
        <translation>Supprimer cette taille</translation>
    </message>
    <message>
        <source>Add %1 × %1, 32 Bits</source>
        <translation>Ajouter %1 × %1, 32 bits</translation>
    </message>
    <message>
        <source>Make 16 Colours from %1</source>
        <translation>Faire 16 couleurs à partir de %1</translation>
    </message>
    <message>
        <source>Make 16 Colours from This Size</source>
        <translation>Faire 16 couleurs à partir de cette taille</translation>
    </message>
    <message>
        <source>Replace %1 by a Picture…</source>
        <translation>Remplacer %1 par une image…</translation>
    </message>
    <message>
        <source>Replace This Size by a Picture…</source>
        <translation>Remplacer cette taille par une image…</translation>
    </message>
    <message>
        <source>%1, 1 bit</source>
        <translation>%1, 1 bit</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>2 colours</source>
        <translation>2 couleurs</translation>
    </message>
    <message>
        <source>16 colours</source>
        <translation>16 couleurs</translation>
    </message>
    <message>
        <source>256 colours</source>
        <translation>256 couleurs</translation>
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
        <translation>Remplacer %1 par l&apos;image collée</translation>
    </message>
    <message>
        <source>Replace This Size by the Pasted Picture</source>
        <translation>Remplacer cette taille par l&apos;image collée</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Brush Color, Click a Color to Change</source>
        <translation>Couleur du pinceau, cliquez sur une couleur pour la changer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauver</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Enregistrer l&apos;icône</translation>
    </message>
    <message>
        <source>Transparent Color, Click to Change</source>
        <translation>Couleur transparente, cliquez pour la changer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open Icon</source>
        <translation>Ouvrir une icône</translation>
    </message>
    <message>
        <source>Brush Color</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>&apos;X-Or&apos; Mask</source>
        <translation>Masque «&#xa0;XOR&#xa0;»</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Défaire</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>Bitmap Preview</source>
        <translation>Aperçu du bitmap</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Erase Current Icon</source>
        <translation>Effacer l&apos;icône actuelle</translation>
    </message>
    <message>
        <source>Click Tool Button to Change</source>
        <translation>Cliquez sur un bouton d&apos;outil pour changer d&apos;outil</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Pixel Pen</source>
        <translation>Crayon à pixels</translation>
    </message>
    <message>
        <source>Line Tool</source>
        <translation>Outil ligne</translation>
    </message>
    <message>
        <source>Rectangle Outline</source>
        <translation>Contour de rectangle</translation>
    </message>
    <message>
        <source>Rectangle Solid</source>
        <translation>Rectangle plein</translation>
    </message>
    <message>
        <source>Ellipse Outline</source>
        <translation>Contour d&apos;ellipse</translation>
    </message>
    <message>
        <source>Ellipse Solid</source>
        <translation>Ellipse pleine</translation>
    </message>
    <message>
        <source>Flood Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>&apos;And&apos; Mask</source>
        <translation>Masque «&#xa0;AND&#xa0;»</translation>
    </message>
    <message>
        <source>Icon Preview</source>
        <translation>Aperçu de l&apos;icône</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
    <message>
        <source>Undo To</source>
        <translation>Retour à</translation>
    </message>
    <message>
        <source>Undo Preview</source>
        <translation>Aperçu de l&apos;annulation</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Faire défiler vers la droite</translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <translation>Faire défiler vers la gauche</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Faire défiler vers le haut</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Faire défiler vers le bas</translation>
    </message>
    <message>
        <source>Icon Preview, Right-Click for Sizes</source>
        <translation>Aperçu de l&apos;icône, clic droit pour les tailles</translation>
    </message>
    <message>
        <source>Hide More Tools</source>
        <translation>Masquer les autres outils</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Autres outils</translation>
    </message>
    <message>
        <source>Color Picker (I): Click a Cell to Take Its Color</source>
        <translation>Pipette (I) : cliquez sur une cellule pour prendre sa couleur</translation>
    </message>
    <message>
        <source>Rectangle Selection (M): Drag to Select, Drag Inside to Move</source>
        <translation>Sélection rectangulaire (M) : faites glisser pour sélectionner, à l’intérieur pour déplacer</translation>
    </message>
    <message>
        <source>Replace Color (R): Click a Cell to Recolor Every Cell of Its Color</source>
        <translation>Remplacer la couleur (R) : cliquez sur une cellule pour recolorer toutes les cellules de sa couleur</translation>
    </message>
    <message>
        <source>Mirror Drawing (Shift+M): Every Tool Also Draws Its Mirror Image About the Red Line</source>
        <translation>Dessin en miroir (Maj+M) : chaque outil dessine aussi son image en miroir par rapport à la ligne rouge</translation>
    </message>
    <message>
        <source>Flip Horizontally (Shift+H)</source>
        <translation>Retourner horizontalement (Maj+H)</translation>
    </message>
    <message>
        <source>Flip Vertically (Shift+V)</source>
        <translation>Retourner verticalement (Maj+V)</translation>
    </message>
    <message>
        <source>Rotate Clockwise (Shift+R)</source>
        <translation>Pivoter dans le sens horaire (Maj+R)</translation>
    </message>
    <message>
        <source>Rotate Counter-Clockwise (Ctrl+Shift+R)</source>
        <translation>Pivoter dans le sens antihoraire (Ctrl+Maj+R)</translation>
    </message>
    <message>
        <source>Brush Color, Click Here for Any Color</source>
        <translation>Couleur du pinceau, cliquer ici pour n’importe quelle couleur</translation>
    </message>
    <message>
        <source>Transparent, Click to Paint See-Through (Alpha 0)</source>
        <translation>Transparent, cliquer pour peindre transparent (alpha 0)</translation>
    </message>
</context>
</TS>
