<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Accessibility</name>
    <message>
        <source>Icon grid</source>
        <translation>Symbolraster</translation>
    </message>
    <message>
        <source>Brush colour: </source>
        <translation>Pinselfarbe: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Transparent colour: </source>
        <translation>Transparente Farbe: </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Current tool: Pixel pen</source>
        <translation>Aktuelles Werkzeug: Pixelstift</translation>
    </message>
    <message>
        <source>Pixel pen</source>
        <translation>Pixelstift</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rectangle outline</source>
        <translation>Rechteckumriss</translation>
    </message>
    <message>
        <source>Solid rectangle</source>
        <translation>Gefülltes Rechteck</translation>
    </message>
    <message>
        <source>Ellipse outline</source>
        <translation>Ellipsenumriss</translation>
    </message>
    <message>
        <source>Solid ellipse</source>
        <translation>Gefüllte Ellipse</translation>
    </message>
    <message>
        <source>Flood fill</source>
        <translation>Flächenfüllung</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Click to give the previews the brush colour as background</source>
        <translation>Klicken, um die Pinselfarbe als Hintergrund der Vorschauen zu verwenden</translation>
    </message>
    <message>
        <source>Bitmap preview</source>
        <translation>Bitmap-Vorschau</translation>
    </message>
    <message>
        <source>Mask preview</source>
        <translation>Maskenvorschau</translation>
    </message>
    <message>
        <source>Icon preview</source>
        <translation>Symbolvorschau</translation>
    </message>
    <message>
        <source>Undo preview</source>
        <translation>Rückgängig-Vorschau</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Bild nach rechts verschieben</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Bild nach links verschieben</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Bild nach oben verschieben</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Bild nach unten verschieben</translation>
    </message>
    <message>
        <source>Current tool: %1</source>
        <translation>Aktuelles Werkzeug: %1</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>Rot %1, Grün %2, Blau %3</translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation>Spalte %1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>Column %1, row %2 of %3: %4</source>
        <translation>Spalte %1, Zeile %2 von %3: %4</translation>
    </message>
    <message>
        <source>Sizes of the icon</source>
        <translation>Größen des Symbols</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Weitere Werkzeuge</translation>
    </message>
    <message>
        <source>Colour picker</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Rectangle selection</source>
        <translation>Rechteckige Auswahl</translation>
    </message>
    <message>
        <source>Replace colour</source>
        <translation>Farbe ersetzen</translation>
    </message>
    <message>
        <source>Mirror drawing</source>
        <translation>Spiegelbildlich zeichnen</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Rotate clockwise</source>
        <translation>Im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Rotate counter-clockwise</source>
        <translation>Gegen den Uhrzeigersinn drehen</translation>
    </message>
</context>
<context>
    <name>Colors</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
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
        <translation>Weiß</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 benötigt einen Wert</translation>
    </message>
    <message>
        <source>unknown colour %1 (one of: %2)</source>
        <translation>unbekannte Farbe %1 (möglich sind: %2)</translation>
    </message>
    <message>
        <source>--index given twice</source>
        <translation>--index zweimal angegeben</translation>
    </message>
    <message>
        <source>--index needs a number from 1 up, not %1</source>
        <translation>--index benötigt eine Zahl ab 1, nicht %1</translation>
    </message>
    <message>
        <source>-o given twice</source>
        <translation>-o zweimal angegeben</translation>
    </message>
    <message>
        <source>-d given twice</source>
        <translation>-d zweimal angegeben</translation>
    </message>
    <message>
        <source>no input file</source>
        <translation>keine Eingabedatei</translation>
    </message>
    <message>
        <source>give either -o OUTPUT.ico or -d FOLDER</source>
        <translation>entweder -o AUSGABE.ico oder -d ORDNER angeben</translation>
    </message>
    <message>
        <source>-o takes one input; use -d FOLDER for several</source>
        <translation>-o nimmt nur eine Eingabe; für mehrere -d ORDNER verwenden</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o benötigt einen Dateinamen</translation>
    </message>
    <message>
        <source>-d needs a folder</source>
        <translation>-d benötigt einen Ordner</translation>
    </message>
    <message>
        <source>Try &apos;iconedit-convert --help&apos;.</source>
        <translation>„iconedit-convert --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>%1: icon %2</source>
        <translation>%1: Symbol %2</translation>
    </message>
    <message>
        <source>%1: not converted: %2 holds the icon of %3</source>
        <translation>%1: nicht umgewandelt: %2 enthält bereits das Symbol von %3</translation>
    </message>
    <message>
        <source>There is no icon %1: the file holds 1 icon</source>
        <translation>Es gibt kein Symbol %1: Die Datei enthält 1 Symbol</translation>
    </message>
    <message numerus="yes">
        <source>There is no icon %1: the file holds %n icons</source>
        <translation>
            <numerusform>Es gibt kein Symbol %1: Die Datei enthält %n Symbol</numerusform>
            <numerusform>Es gibt kein Symbol %1: Die Datei enthält %n Symbole</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown dithering %1 (one of: none ordered diffusion)</source>
        <translation>unbekannte Dither-Art %1 (eine von: none ordered diffusion)</translation>
    </message>
    <message>
        <source>--sizes given twice</source>
        <translation>--sizes zweimal angegeben</translation>
    </message>
    <message>
        <source>--sizes needs sizes from 1 to 256 separated by commas, not %1</source>
        <translation>--sizes benötigt durch Kommas getrennte Größen von 1 bis 256, nicht %1</translation>
    </message>
    <message>
        <source>Turns icons, cursors, bitmaps, pictures and the icons of programs and icon
libraries into the 32 x 32, 16-colour icon files that Icon Editor saves: each
input is opened as the editor opens it and saved as it saves.

</source>
        <translation>Wandelt Symbole, Mauszeiger, Bitmaps, Bilder und die Symbole von Programmen
und Symbolbibliotheken in die Symboldateien mit 32 x 32 Pixeln und 16 Farben
um, die Icon Editor speichert: Jede Eingabe wird so geöffnet, wie der Editor
sie öffnet, und so gespeichert, wie er speichert.

</translation>
    </message>
    <message>
        <source>An icon of several sizes keeps them all, each image as it was read; a picture
or a bitmap gives one 32 x 32 image. An INPUT of - is standard input.

</source>
        <translation>Ein Symbol in mehreren Größen behält sie alle, jedes Bild so, wie es gelesen
wurde; ein Bild oder eine Bitmap ergibt ein Bild mit 32 x 32 Pixeln. Eine
EINGABE - ist die Standardeingabe.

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
        <translation>  -o AUSGABE.ico         das Symbol der einen EINGABE in AUSGABE.ico schreiben;
                         - schreibt es in die Standardausgabe
  -d ORDNER              das Symbol jeder EINGABE in ORDNER schreiben, benannt
                         nach der Eingabe mit der Endung .ico; eine Eingabe
                         mit mehreren Symbolen ergibt je eine Datei pro Symbol,
                         NAME-1.ico, NAME-2.ico, ...
  --index N              das N-te Symbol (ab 1) jeder EINGABE umwandeln; ohne
                         diese Option das erste, mit -d jedes Symbol
  --list                 die Symbole jeder EINGABE ausgeben, je eine Zeile:
                         INDEX NAME BILD..., ohne etwas umzuwandeln
  --transparent FARBE    Zellen dieser Farbe werden transparent (Vorgabe:
                         white); eine von:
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
        <translation>  --dither ART           wie die Farben eines Bildes zu den 16 Farben werden:
                         none: jedes Pixel die nächste Farbe (Vorgabe);
                         ordered: ein feines, regelmäßiges Muster aus zwei
                         Farben; diffusion: der Fehler jedes Pixels geht an
                         seine Nachbarn, die feinste Abstufung; Symbole und
                         Bitmaps behalten ihre Farben, gleich welche ART
</translation>
    </message>
    <message>
        <source>  --sizes LIST           give each icon file exactly these sizes, such as
                         16,24,32,48,256: a missing size up to 48 is made
                         from the nearest drawn one, a larger one is the
                         32 x 32 (or 48 x 48) enlarged by whole pixels, and
                         256 is stored as PNG
</source>
        <translation>  --sizes LIST           jeder Symboldatei genau diese Größen geben, etwa
                         16,24,32,48,256: eine fehlende Größe bis 48 wird aus
                         der nächsten gezeichneten gemacht, eine größere ist
                         das Bild 32 x 32 (oder 48 x 48) um ganze Pixel
                         vergrößert, und 256 wird als PNG gespeichert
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
        <translation>  --help                 diese Hilfe anzeigen
  --version              die Version anzeigen

Namen, die auf .ico oder .bmp enden (gleich in welcher Schreibweise), werden
als Symbole bzw. Bitmaps gelesen; jede andere Eingabe wird nach ihrem Inhalt
gelesen: ein Programm oder eine Symbolbibliothek (.exe, .dll, .icl, ...), ein
Symbol, ein Mauszeiger, eine Bitmap oder ein Bild. Die Symbole eines Programms
folgen der Reihenfolge seiner Ressourcen. Eine Datei, die sich nicht lesen
lässt oder bei der ein Fehler auftritt, wird auf stderr gemeldet, und die
übrigen werden trotzdem umgewandelt. Mit -d wird eine Eingabe, deren
Symbolname bereits von einer früheren Eingabe desselben Laufs belegt ist,
gemeldet und nicht geschrieben.

--list gibt für jedes Symbol seinen Index, seinen Ressourcennamen oder seine
Ressourcennummer (- bei einer Datei, die selbst ein einzelnes Symbol oder Bild
ist) und seine Bilder als BREITExHÖHExBITS (BREITExHÖHE bei einer Bitmap oder
einem Bild) aus, durch Leerzeichen getrennt; bei mehreren Eingaben beginnt
jede Zeile mit „EINGABE: “.

Jede Symboldatei wird zunächst in eine temporäre Datei daneben geschrieben und
erst, wenn sie vollständig ist, über die alte umbenannt, sodass ein Fehler nie
eine beschädigte Datei hinterlässt. Endet der Befehl mit 0, liegt jede von ihm
geschriebene Symboldatei auf dem Datenträger und übersteht einen Stromausfall.
Eine vorhandene Ausgabe, die keine Datei ist (ein Gerät oder eine benannte
Pipe), wird an Ort und Stelle beschrieben und nie ersetzt. Rückgabewert: 0,
wenn jede Datei umgewandelt (oder aufgelistet) wurde, 1, wenn eine davon
fehlschlug, 2 bei einer fehlerhaften Befehlszeile.
</translation>
    </message>
    <message>
        <source>An image stored as PNG is listed with :png after it (256x256x32:png); images
of an icon that cannot be read are named on stderr and left out.
</source>
        <translation>Ein als PNG gespeichertes Bild wird mit :png dahinter aufgeführt
(256x256x32:png); Bilder eines Symbols, die sich nicht lesen lassen, werden auf
stderr genannt und weggelassen.
</translation>
    </message>
    <message>
        <source>-d does not make FOLDER: one that is not there, or cannot be written into, is
reported once and nothing is converted.
</source>
        <translation>-d legt ORDNER nicht an: ein Ordner, der fehlt oder nicht beschreibbar ist,
wird einmal gemeldet, und nichts wird umgewandelt.
</translation>
    </message>
    <message>
        <source>Cannot write into folder %1: %2</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>Without --transparent, a picture with see-through pixels whose other pixels
need white is given the colour they need least as its transparent colour,
as the editor does when it opens one.
</source>
        <translation>Ohne --transparent erhält ein Bild mit durchsichtigen Pixeln, dessen übrige
Pixel Weiß brauchen, die Farbe, die sie am wenigsten brauchen, als
transparente Farbe, wie der Editor es beim Öffnen tut.
</translation>
    </message>
    <message>
        <source>--depth given twice</source>
        <translation>--depth zweimal angegeben</translation>
    </message>
    <message>
        <source>--depth needs depths of 4, 8 or 32 separated by commas, not %1</source>
        <translation>--depth benötigt durch Kommas getrennte Tiefen von 4, 8 oder 32, nicht %1</translation>
    </message>
    <message>
        <source>--list takes no -o, -d, --index, --transparent, --dither, --sizes or --depth</source>
        <translation>--list ist nicht mit -o, -d, --index, --transparent, --dither, --sizes oder --depth kombinierbar</translation>
    </message>
    <message>
        <source>Usage: iconedit-convert [--transparent COLOR] INPUT... [--index N]
                        [--dither HOW] [--sizes LIST] [--depth LIST]
                        -o OUTPUT.ico | -d FOLDER
       iconedit-convert --list INPUT...

</source>
        <translation>Aufruf: iconedit-convert [--transparent FARBE] EINGABE... [--index N]
                         [--dither ART] [--sizes LIST] [--depth LIST]
                         -o AUSGABE.ico | -d ORDNER
        iconedit-convert --list EINGABE...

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
        <translation>  --depth LIST           jede Größe in jeder dieser Farbtiefen geben, etwa
                         4,32: 4 sind die 16 Farben wie oben; 32 ist
                         Vollfarbe mit Alpha, aus dem Bild selbst gemacht
                         (in linearem Licht gemittelt oder um ganze Pixel
                         vergrößert), 256 als PNG gespeichert; 8 sind 256
                         eigene Farben des Bildes, genau, wo es nicht mehr
                         hat, sonst auf die ähnlichsten verringert; Bilder,
                         die das Symbol in einer Tiefe hat, bleiben; ohne
                         die Option 4
</translation>
    </message>
    <message>
        <source>--into given twice</source>
        <translation>--into zweimal angegeben</translation>
    </message>
    <message>
        <source>--into needs a program</source>
        <translation>--into braucht ein Programm</translation>
    </message>
    <message>
        <source>--name given twice</source>
        <translation>--name zweimal angegeben</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>--name braucht einen Namen</translation>
    </message>
    <message>
        <source>--name and --unsigned go with --into</source>
        <translation>--name und --unsigned gehören zu --into</translation>
    </message>
    <message>
        <source>--into takes no --list or -d</source>
        <translation>--into nimmt kein --list oder -d</translation>
    </message>
    <message>
        <source>give --index or --name, not both</source>
        <translation>--index oder --name angeben, nicht beides</translation>
    </message>
    <message>
        <source>-o with --into needs the name of the new program</source>
        <translation>-o mit --into braucht den Namen des neuen Programms</translation>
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
In ein Windows-Programm oder eine Windows-Bibliothek:
       iconedit-convert ICON... --into PROGRAM [--index N | --name NAME]
                        [-o NEW_PROGRAM] [--unsigned]

  --into PROGRAM         die Bilder des ersten Symbols jedes ICON, wie oben
                         umgewandelt, als ein Symbol in PROGRAM (.exe, .dll)
                         schreiben: als dessen N-tes Symbol (--index, ab 1;
                         ohne es das erste)
  --name NAME            stattdessen das Symbol mit dem Namen oder der Nummer
                         NAME, das hinzugefügt wird, wenn PROGRAM keines dieses
                         Namens hat
  --unsigned             ein signiertes PROGRAM ohne seine Signatur schreiben,
                         die das neue Symbol ungültig machen würde; es muss
                         erneut signiert werden

PROGRAM wird wie Symboldateien ersetzt und behält seine Dateirechte, oder
bleibt, wie es ist, wenn -o das neue Programm nennt. Jede andere Ressource und
die Daten nach den Abschnitten des Programms bleiben erhalten; ein Programm,
dessen Aufbau das nicht erlaubt (gepackt, oder mit Daten nach seinen
Abschnitten, die verschoben werden müssten), wird mit dem Grund abgelehnt,
ebenso signierte Programme ohne --unsigned und 16-Bit-Programme.
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Cursors</source>
        <translation>Mauszeiger</translation>
    </message>
    <message>
        <source>Programs and Icon Libraries</source>
        <translation>Programme und Symbolbibliotheken</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Icon %1 of %2</source>
        <translation>Symbol %1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>This file holds %n icons. Choose the one to open:</source>
        <translation>
            <numerusform>Diese Datei enthält %n Symbol. Wählen Sie das zu öffnende aus:</numerusform>
            <numerusform>Diese Datei enthält %n Symbole. Wählen Sie das zu öffnende aus:</numerusform>
        </translation>
    </message>
    <message>
        <source>Save changes to the icon?</source>
        <translation>Änderungen am Symbol speichern?</translation>
    </message>
    <message>
        <source>Nearest colours</source>
        <translation>Nächste Farben</translation>
    </message>
    <message>
        <source>Ordered dithering</source>
        <translation>Geordnetes Dithering</translation>
    </message>
    <message>
        <source>Error diffusion</source>
        <translation>Fehlerdiffusion</translation>
    </message>
    <message>
        <source>The picture has more colours than the icon. Choose how to reduce them:</source>
        <translation>Das Bild hat mehr Farben als das Symbol. Wählen Sie, wie sie reduziert werden:</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 von %3</translation>
    </message>
    <message>
        <source>All Icons and Pictures</source>
        <translation>Alle Symbole und Bilder</translation>
    </message>
    <message>
        <source>The transparent colour becomes %1, the colour this picture needs least, so that none of its colours is lost.</source>
        <translation>Die transparente Farbe wird %1, die Farbe, die dieses Bild am wenigsten braucht, damit keine seiner Farben verloren geht.</translation>
    </message>
    <message>
        <source>The icon %1 was opened from %2. Save it into the program, or as an .ico file?</source>
        <translation>Das Symbol %1 wurde aus %2 geöffnet. In das Programm speichern oder als .ico-Datei?</translation>
    </message>
    <message>
        <source>Save into the program</source>
        <translation>In das Programm speichern</translation>
    </message>
    <message>
        <source>Replace the icon inside the program</source>
        <translation>Das Symbol im Programm ersetzen</translation>
    </message>
    <message>
        <source>Save as an .ico file…</source>
        <translation>Als .ico-Datei speichern…</translation>
    </message>
    <message>
        <source>Choose an .ico file to save the icon in</source>
        <translation>Eine .ico-Datei wählen, in der das Symbol gespeichert wird</translation>
    </message>
    <message>
        <source>%1 is signed, and a new icon breaks its signature. Save it without the signature? It must then be signed again.</source>
        <translation>%1 ist signiert, und ein neues Symbol macht die Signatur ungültig. Ohne die Signatur speichern? Es muss dann erneut signiert werden.</translation>
    </message>
    <message>
        <source>Save without the signature</source>
        <translation>Ohne die Signatur speichern</translation>
    </message>
    <message>
        <source>Write the program without its signature, to be signed again</source>
        <translation>Das Programm ohne seine Signatur schreiben, um es erneut zu signieren</translation>
    </message>
    <message>
        <source>Update Them from the Changed One</source>
        <translation>Aus dem geänderten aktualisieren</translation>
    </message>
    <message>
        <source>Keep Them as They Are</source>
        <translation>So lassen, wie sie sind</translation>
    </message>
    <message>
        <source>Leave Them Out</source>
        <translation>Weglassen</translation>
    </message>
    <message>
        <source>The %1 at %2</source>
        <translation>Das Bild %1 mit %2</translation>
    </message>
    <message>
        <source>%1 has more colours than it can hold: Save reduces them to 256.</source>
        <translation>%1 hat mehr Farben, als es fassen kann: Speichern verringert sie auf 256.</translation>
    </message>
    <message>
        <source>%1 still shows the old picture, and Windows shows that one first.</source>
        <translation>%1 zeigt noch das alte Bild, und Windows zeigt dieses zuerst.</translation>
    </message>
    <message>
        <source>%1 still shows the old picture.</source>
        <translation>%1 zeigt noch das alte Bild.</translation>
    </message>
    <message>
        <source>Update them from the changed one, keep them as they are, or leave them out?</source>
        <translation>Aus dem geänderten aktualisieren, so lassen oder weglassen?</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Datei %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Daten für „%1“ konnten nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Bitmap image is too large: the limit is %1 megapixels</source>
        <translation>Das Bitmap-Bild ist zu groß: Die Grenze liegt bei %1 Megapixeln</translation>
    </message>
    <message>
        <source>Cannot read file %1: no icon, cursor, bitmap or picture was found in it</source>
        <translation>Datei %1 kann nicht gelesen werden: Sie enthält kein Symbol, keinen Mauszeiger, keine Bitmap und kein Bild</translation>
    </message>
    <message>
        <source>Cannot read the icons of %1: the file is damaged</source>
        <translation>Die Symbole von %1 können nicht gelesen werden: Die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>The file %1 holds no icons</source>
        <translation>Die Datei %1 enthält keine Symbole</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>Das Symbolbild ist ungültig</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Das Bitmap-Bild ist ungültig</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Fehler beim Lesen des Datenstroms</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fehler beim Schreiben des Datenstroms</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Datei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>it is a named pipe</source>
        <translation>es ist eine benannte Pipe</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>es ist ein Gerät</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>es ist ein Socket</translation>
    </message>
    <message>
        <source>Cannot read file %1: it holds more than %2 megabytes</source>
        <translation>Datei %1 kann nicht gelesen werden: Sie enthält mehr als %2 Megabyte</translation>
    </message>
    <message>
        <source>Picture is too large: the limit is %1 megapixels</source>
        <translation>Das Bild ist zu groß: Die Grenze liegt bei %1 Megapixeln</translation>
    </message>
    <message>
        <source>image %1 (%2 × %3)</source>
        <translation>Bild %1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Some images of the icon cannot be read and are left out: %1</source>
        <translation>Einige Bilder des Symbols können nicht gelesen werden und werden weggelassen: %1</translation>
    </message>
    <message>
        <source>Cannot write the icon into %1: %2</source>
        <translation>Das Symbol kann nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>its resources lie outside its resource section, as in a packed program</source>
        <translation>seine Ressourcen liegen außerhalb seines Ressourcenabschnitts, wie bei einem gepackten Programm</translation>
    </message>
    <message>
        <source>its sections do not lie where its headers say, as in a packed program</source>
        <translation>seine Abschnitte liegen nicht dort, wo seine Kopfdaten es angeben, wie bei einem gepackten Programm</translation>
    </message>
    <message>
        <source>its resources share their section with other data</source>
        <translation>seine Ressourcen teilen ihren Abschnitt mit anderen Daten</translation>
    </message>
    <message>
        <source>it is packed (section %1)</source>
        <translation>es ist gepackt (Abschnitt %1)</translation>
    </message>
    <message>
        <source>it is signed, and a new icon would break the signature; it can be written without its signature and must then be signed again</source>
        <translation>es ist signiert, und ein neues Symbol würde die Signatur ungültig machen; es kann ohne seine Signatur geschrieben werden und muss dann erneut signiert werden</translation>
    </message>
    <message>
        <source>its signature does not lie at the end of the file</source>
        <translation>seine Signatur liegt nicht am Ende der Datei</translation>
    </message>
    <message>
        <source>the icon needs more room, and the %1 bytes of data after its last section would have to move, which would break the offsets that point into them</source>
        <translation>das Symbol braucht mehr Platz, und die %1 Bytes Daten nach seinem letzten Abschnitt müssten verschoben werden, was die Verweise auf sie ungültig machen würde</translation>
    </message>
    <message>
        <source>the icon needs more room, and its section %1 after the resources cannot be moved</source>
        <translation>das Symbol braucht mehr Platz, und sein Abschnitt %1 nach den Ressourcen kann nicht verschoben werden</translation>
    </message>
    <message>
        <source>it has no resource section, and its headers have no room for one</source>
        <translation>es hat keinen Ressourcenabschnitt, und seine Kopfdaten haben keinen Platz für einen</translation>
    </message>
    <message>
        <source>icons cannot yet be written into 16-bit programs and icon libraries</source>
        <translation>in 16-Bit-Programme und Symbolbibliotheken können noch keine Symbole geschrieben werden</translation>
    </message>
    <message>
        <source>it is no Windows program or library</source>
        <translation>es ist kein Windows-Programm und keine Windows-Bibliothek</translation>
    </message>
    <message>
        <source>it has no free numbers left for the images</source>
        <translation>es hat keine freien Nummern mehr für die Bilder</translation>
    </message>
    <message>
        <source>it has no icon %1</source>
        <translation>es hat kein Symbol %1</translation>
    </message>
    <message>
        <source>the program would grow beyond 4 gigabytes</source>
        <translation>das Programm würde größer als 4 Gigabyte</translation>
    </message>
    <message>
        <source>%1 was written without its signature: it must be signed again</source>
        <translation>%1 wurde ohne seine Signatur geschrieben: Es muss erneut signiert werden</translation>
    </message>
    <message>
        <source>its icon %1 is no longer where it was when it was opened</source>
        <translation>sein Symbol %1 liegt nicht mehr dort, wo es beim Öffnen lag</translation>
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
            <numerusform>%1, %n Bit</numerusform>
            <numerusform>%1, %n Bit</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, enlarged</source>
        <translation>%1, vergrößert</translation>
    </message>
    <message>
        <source>Add %1 × %1</source>
        <translation>%1 × %1 hinzufügen</translation>
    </message>
    <message>
        <source>Add %1 × %1, Enlarged</source>
        <translation>%1 × %1 hinzufügen, vergrößert</translation>
    </message>
    <message>
        <source>Remove This Size</source>
        <translation>Diese Größe entfernen</translation>
    </message>
    <message>
        <source>Add %1 × %1, 32 Bits</source>
        <translation>%1 × %1 hinzufügen, 32 Bit</translation>
    </message>
    <message>
        <source>Make 16 Colours from %1</source>
        <translation>16 Farben aus %1 machen</translation>
    </message>
    <message>
        <source>Make 16 Colours from This Size</source>
        <translation>16 Farben aus dieser Größe machen</translation>
    </message>
    <message>
        <source>Replace %1 by a Picture…</source>
        <translation>%1 durch ein Bild ersetzen…</translation>
    </message>
    <message>
        <source>Replace This Size by a Picture…</source>
        <translation>Diese Größe durch ein Bild ersetzen…</translation>
    </message>
    <message>
        <source>%1, 1 bit</source>
        <translation>%1, 1 Bit</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>2 colours</source>
        <translation>2 Farben</translation>
    </message>
    <message>
        <source>16 colours</source>
        <translation>16 Farben</translation>
    </message>
    <message>
        <source>256 colours</source>
        <translation>256 Farben</translation>
    </message>
    <message numerus="yes">
        <source>%n bits</source>
        <translation>
            <numerusform>%n Bit</numerusform>
            <numerusform>%n Bit</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Replace %1 by the Pasted Picture</source>
        <translation>%1 durch das eingefügte Bild ersetzen</translation>
    </message>
    <message>
        <source>Replace This Size by the Pasted Picture</source>
        <translation>Diese Größe durch das eingefügte Bild ersetzen</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Brush Color, Click a Color to Change</source>
        <translation>Pinselfarbe – zum Ändern eine Farbe anklicken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Symbol speichern</translation>
    </message>
    <message>
        <source>Transparent Color, Click to Change</source>
        <translation>Transparente Farbe – zum Ändern anklicken</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open Icon</source>
        <translation>Symbol öffnen</translation>
    </message>
    <message>
        <source>Brush Color</source>
        <translation>Pinselfarbe</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>&apos;X-Or&apos; Mask</source>
        <translation>XOR-Maske</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>Bitmap Preview</source>
        <translation>Bitmap-Vorschau</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Erase Current Icon</source>
        <translation>Aktuelles Symbol löschen</translation>
    </message>
    <message>
        <source>Click Tool Button to Change</source>
        <translation>Zum Wechseln auf einen Werkzeugknopf klicken</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeug</translation>
    </message>
    <message>
        <source>Pixel Pen</source>
        <translation>Pixelstift</translation>
    </message>
    <message>
        <source>Line Tool</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rectangle Outline</source>
        <translation>Rechteckumriss</translation>
    </message>
    <message>
        <source>Rectangle Solid</source>
        <translation>Gefülltes Rechteck</translation>
    </message>
    <message>
        <source>Ellipse Outline</source>
        <translation>Ellipsenumriss</translation>
    </message>
    <message>
        <source>Ellipse Solid</source>
        <translation>Gefüllte Ellipse</translation>
    </message>
    <message>
        <source>Flood Fill</source>
        <translation>Flächenfüllung</translation>
    </message>
    <message>
        <source>&apos;And&apos; Mask</source>
        <translation>AND-Maske</translation>
    </message>
    <message>
        <source>Icon Preview</source>
        <translation>Symbolvorschau</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Undo To</source>
        <translation>Zurück zu</translation>
    </message>
    <message>
        <source>Undo Preview</source>
        <translation>Rückgängig-Vorschau</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Bild nach rechts verschieben</translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <translation>Bild nach links verschieben</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Bild nach oben verschieben</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Bild nach unten verschieben</translation>
    </message>
    <message>
        <source>Icon Preview, Right-Click for Sizes</source>
        <translation>Symbolvorschau, Rechtsklick für Größen</translation>
    </message>
    <message>
        <source>Hide More Tools</source>
        <translation>Weitere Werkzeuge ausblenden</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Weitere Werkzeuge</translation>
    </message>
    <message>
        <source>Color Picker (I): Click a Cell to Take Its Color</source>
        <translation>Pipette (I): Klicken Sie auf eine Zelle, um ihre Farbe zu übernehmen</translation>
    </message>
    <message>
        <source>Rectangle Selection (M): Drag to Select, Drag Inside to Move</source>
        <translation>Rechteckige Auswahl (M): Ziehen zum Auswählen, innen ziehen zum Verschieben</translation>
    </message>
    <message>
        <source>Replace Color (R): Click a Cell to Recolor Every Cell of Its Color</source>
        <translation>Farbe ersetzen (R): Klicken Sie auf eine Zelle, um jede Zelle ihrer Farbe umzufärben</translation>
    </message>
    <message>
        <source>Mirror Drawing (Shift+M): Every Tool Also Draws Its Mirror Image About the Red Line</source>
        <translation>Spiegelbildlich zeichnen (Umschalt+M): Jedes Werkzeug zeichnet auch sein Spiegelbild an der roten Linie</translation>
    </message>
    <message>
        <source>Flip Horizontally (Shift+H)</source>
        <translation>Horizontal spiegeln (Umschalt+H)</translation>
    </message>
    <message>
        <source>Flip Vertically (Shift+V)</source>
        <translation>Vertikal spiegeln (Umschalt+V)</translation>
    </message>
    <message>
        <source>Rotate Clockwise (Shift+R)</source>
        <translation>Im Uhrzeigersinn drehen (Umschalt+R)</translation>
    </message>
    <message>
        <source>Rotate Counter-Clockwise (Ctrl+Shift+R)</source>
        <translation>Gegen den Uhrzeigersinn drehen (Strg+Umschalt+R)</translation>
    </message>
    <message>
        <source>Brush Color, Click Here for Any Color</source>
        <translation>Pinselfarbe – hier klicken für jede beliebige Farbe</translation>
    </message>
    <message>
        <source>Transparent, Click to Paint See-Through (Alpha 0)</source>
        <translation>Transparent – klicken, um durchsichtig zu malen (Alpha 0)</translation>
    </message>
</context>
</TS>
