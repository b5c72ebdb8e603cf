<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Accessibility</name>
    <message>
        <source>Icon grid</source>
        <translation>Siatka ikony</translation>
    </message>
    <message>
        <source>Brush colour: </source>
        <translation>Kolor pędzla: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Transparent colour: </source>
        <translation>Kolor przezroczysty: </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Current tool: Pixel pen</source>
        <translation>Bieżące narzędzie: Pióro pikselowe</translation>
    </message>
    <message>
        <source>Pixel pen</source>
        <translation>Pióro pikselowe</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Rectangle outline</source>
        <translation>Kontur prostokąta</translation>
    </message>
    <message>
        <source>Solid rectangle</source>
        <translation>Pełny prostokąt</translation>
    </message>
    <message>
        <source>Ellipse outline</source>
        <translation>Kontur elipsy</translation>
    </message>
    <message>
        <source>Solid ellipse</source>
        <translation>Pełna elipsa</translation>
    </message>
    <message>
        <source>Flood fill</source>
        <translation>Wypełnianie obszaru</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Click to give the previews the brush colour as background</source>
        <translation>Kliknij, aby nadać podglądom tło w kolorze pędzla</translation>
    </message>
    <message>
        <source>Bitmap preview</source>
        <translation>Podgląd bitmapy</translation>
    </message>
    <message>
        <source>Mask preview</source>
        <translation>Podgląd maski</translation>
    </message>
    <message>
        <source>Icon preview</source>
        <translation>Podgląd ikony</translation>
    </message>
    <message>
        <source>Undo preview</source>
        <translation>Podgląd cofania</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Przewiń w prawo</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Przewiń w lewo</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Przewiń w górę</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Przewiń w dół</translation>
    </message>
    <message>
        <source>Current tool: %1</source>
        <translation>Bieżące narzędzie: %1</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>Czerwony %1, zielony %2, niebieski %3</translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation>Kolumna %1, wiersz %2: %3</translation>
    </message>
    <message>
        <source>Column %1, row %2 of %3: %4</source>
        <translation>Kolumna %1, wiersz %2 z %3: %4</translation>
    </message>
    <message>
        <source>Sizes of the icon</source>
        <translation>Rozmiary ikony</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Więcej narzędzi</translation>
    </message>
    <message>
        <source>Colour picker</source>
        <translation>Pipeta</translation>
    </message>
    <message>
        <source>Rectangle selection</source>
        <translation>Zaznaczenie prostokątne</translation>
    </message>
    <message>
        <source>Replace colour</source>
        <translation>Zamień kolor</translation>
    </message>
    <message>
        <source>Mirror drawing</source>
        <translation>Rysowanie lustrzane</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Odbij w poziomie</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Odbij w pionie</translation>
    </message>
    <message>
        <source>Rotate clockwise</source>
        <translation>Obróć w prawo</translation>
    </message>
    <message>
        <source>Rotate counter-clockwise</source>
        <translation>Obróć w lewo</translation>
    </message>
</context>
<context>
    <name>Colors</name>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordowy</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliwkowy</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Granatowy</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Ciemnoturkusowy</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebrny</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limonkowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuksjowy</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Turkusowy</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>unknown colour %1 (one of: %2)</source>
        <translation>nieznany kolor %1 (dozwolone: %2)</translation>
    </message>
    <message>
        <source>--index given twice</source>
        <translation>opcję --index podano dwukrotnie</translation>
    </message>
    <message>
        <source>--index needs a number from 1 up, not %1</source>
        <translation>--index wymaga liczby od 1 wzwyż, a nie %1</translation>
    </message>
    <message>
        <source>-o given twice</source>
        <translation>opcję -o podano dwukrotnie</translation>
    </message>
    <message>
        <source>-d given twice</source>
        <translation>opcję -d podano dwukrotnie</translation>
    </message>
    <message>
        <source>no input file</source>
        <translation>brak pliku wejściowego</translation>
    </message>
    <message>
        <source>give either -o OUTPUT.ico or -d FOLDER</source>
        <translation>należy podać -o WYJŚCIE.ico albo -d KATALOG</translation>
    </message>
    <message>
        <source>-o takes one input; use -d FOLDER for several</source>
        <translation>-o przyjmuje jeden plik wejściowy; dla kilku należy użyć -d KATALOG</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>-d needs a folder</source>
        <translation>-d wymaga katalogu</translation>
    </message>
    <message>
        <source>Try &apos;iconedit-convert --help&apos;.</source>
        <translation>Polecenie „iconedit-convert --help” wyświetli więcej informacji.</translation>
    </message>
    <message>
        <source>%1: icon %2</source>
        <translation>%1: ikona %2</translation>
    </message>
    <message>
        <source>%1: not converted: %2 holds the icon of %3</source>
        <translation>%1: nie przekonwertowano: %2 zawiera już ikonę z pliku %3</translation>
    </message>
    <message>
        <source>There is no icon %1: the file holds 1 icon</source>
        <translation>Nie ma ikony nr %1: plik zawiera 1 ikonę</translation>
    </message>
    <message numerus="yes">
        <source>There is no icon %1: the file holds %n icons</source>
        <translation>
            <numerusform>Nie ma ikony nr %1: plik zawiera %n ikonę</numerusform>
            <numerusform>Nie ma ikony nr %1: plik zawiera %n ikony</numerusform>
            <numerusform>Nie ma ikony nr %1: plik zawiera %n ikon</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown dithering %1 (one of: none ordered diffusion)</source>
        <translation>nieznany sposób ditheringu %1 (jeden z: none ordered diffusion)</translation>
    </message>
    <message>
        <source>--sizes given twice</source>
        <translation>opcję --sizes podano dwukrotnie</translation>
    </message>
    <message>
        <source>--sizes needs sizes from 1 to 256 separated by commas, not %1</source>
        <translation>--sizes wymaga rozmiarów od 1 do 256 oddzielonych przecinkami, a nie %1</translation>
    </message>
    <message>
        <source>Turns icons, cursors, bitmaps, pictures and the icons of programs and icon
libraries into the 32 x 32, 16-colour icon files that Icon Editor saves: each
input is opened as the editor opens it and saved as it saves.

</source>
        <translation>Zamienia ikony, kursory, bitmapy, obrazy oraz ikony programów i bibliotek ikon
na pliki ikon 32 x 32 w 16 kolorach, takie jak zapisuje Edytor ikon: każdy
plik wejściowy jest otwierany i zapisywany tak samo jak w edytorze.

</translation>
    </message>
    <message>
        <source>An icon of several sizes keeps them all, each image as it was read; a picture
or a bitmap gives one 32 x 32 image. An INPUT of - is standard input.

</source>
        <translation>Ikona w kilku rozmiarach zachowuje je wszystkie, każdy obraz taki, jak został
odczytany; obraz lub bitmapa daje jeden obraz 32 x 32. WEJŚCIE - to
standardowe wejście.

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
        <translation>  -o WYJŚCIE.ico         zapisuje ikonę jedynego pliku WEJŚCIE do pliku
                         WYJŚCIE.ico; - oznacza zapis na standardowe wyjście
  -d KATALOG             zapisuje ikonę każdego pliku WEJŚCIE w katalogu
                         KATALOG pod nazwą pliku wejściowego z rozszerzeniem
                         .ico; plik wejściowy z kilkoma ikonami daje po jednym
                         pliku na ikonę: NAZWA-1.ico, NAZWA-2.ico, ...
  --index N              konwertuje N-tą ikonę (licząc od 1) każdego pliku
                         WEJŚCIE; bez tej opcji pierwszą, a z -d wszystkie
  --list                 wypisuje ikony każdego pliku WEJŚCIE, po jednej
                         w wierszu: INDEKS NAZWA OBRAZ..., nic nie konwertując
  --transparent KOLOR    komórki w tym kolorze stają się przezroczyste
                         (domyślnie white); jeden z:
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
        <translation>  --dither SPOSÓB        jak kolory obrazu stają się 16 kolorami:
                         none: każdy piksel najbliższy kolor (domyślnie);
                         ordered: drobny, regularny wzór z dwóch kolorów;
                         diffusion: błąd każdego piksela przechodzi na
                         sąsiadów, najdelikatniejsze przejścia; ikony
                         i bitmapy zachowują swoje kolory
</translation>
    </message>
    <message>
        <source>  --sizes LIST           give each icon file exactly these sizes, such as
                         16,24,32,48,256: a missing size up to 48 is made
                         from the nearest drawn one, a larger one is the
                         32 x 32 (or 48 x 48) enlarged by whole pixels, and
                         256 is stored as PNG
</source>
        <translation>  --sizes LIST           nadać każdemu plikowi ikony dokładnie te rozmiary, np.
                         16,24,32,48,256: brakujący rozmiar do 48 powstaje z
                         najbliższego narysowanego, większy to obraz 32 x 32
                         (lub 48 x 48) powiększony o całe piksele, a 256 jest
                         zapisywany jako PNG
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
        <translation>  --help                 wyświetla tę pomoc
  --version              wyświetla wersję programu

Nazwy kończące się na .ico lub .bmp (wielkość liter bez znaczenia) są czytane
jako ikony i bitmapy; pozostałe pliki wejściowe są czytane według zawartości:
program lub biblioteka ikon (.exe, .dll, .icl, ...), ikona, kursor, bitmapa
lub obraz. Ikony programu występują w kolejności jego zasobów. Plik, którego
nie da się odczytać lub którego konwersja się nie powiedzie, jest zgłaszany na
stderr, a pozostałe pliki są nadal konwertowane. Z opcją -d plik wejściowy,
którego nazwę pliku ikony zajął już wcześniejszy plik wejściowy tego samego
wywołania, jest zgłaszany i nie zostaje zapisany.

--list wypisuje dla każdej ikony jej indeks, nazwę lub numer zasobu (- dla
pliku, który sam jest jedną ikoną lub obrazem) oraz jej obrazy w postaci
SZEROKOŚĆxWYSOKOŚĆxBITY (SZEROKOŚĆxWYSOKOŚĆ dla bitmapy lub obrazu),
rozdzielone spacjami; przy kilku plikach wejściowych każdy wiersz zaczyna się
od „WEJŚCIE: ”.

Każdy plik ikony jest zapisywany do pliku tymczasowego obok niego i dopiero po
ukończeniu zapisu zastępuje stary plik, więc błąd nigdy nie pozostawia
uszkodzonego pliku. Gdy polecenie kończy się kodem 0, każdy zapisany przez nie
plik ikony jest na dysku i przetrwa zanik zasilania. Wyjście, które istnieje
i nie jest plikiem (urządzenie lub potok nazwany), jest zapisywane w miejscu,
nigdy nie zastępowane. Kod wyjścia: 0, gdy wszystkie pliki zostały
przekonwertowane (lub wypisane), 1, gdy konwersja któregoś się nie powiodła,
2 przy błędnym wierszu poleceń.
</translation>
    </message>
    <message>
        <source>An image stored as PNG is listed with :png after it (256x256x32:png); images
of an icon that cannot be read are named on stderr and left out.
</source>
        <translation>Obraz zapisany jako PNG jest wypisywany z :png na końcu (256x256x32:png);
obrazy ikony, których nie można odczytać, są wymieniane na stderr i pomijane.
</translation>
    </message>
    <message>
        <source>-d does not make FOLDER: one that is not there, or cannot be written into, is
reported once and nothing is converted.
</source>
        <translation>-d nie tworzy KATALOGU: katalog, którego nie ma lub do którego nie można
pisać, jest zgłaszany raz i nic nie jest konwertowane.
</translation>
    </message>
    <message>
        <source>Cannot write into folder %1: %2</source>
        <translation>Nie można zapisać w katalogu %1: %2</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>standardowe wyjście</translation>
    </message>
    <message>
        <source>Without --transparent, a picture with see-through pixels whose other pixels
need white is given the colour they need least as its transparent colour,
as the editor does when it opens one.
</source>
        <translation>Bez --transparent obraz z przezroczystymi pikselami, którego pozostałe piksele
potrzebują bieli, dostaje jako kolor przezroczysty ten, którego potrzebują
najmniej, tak jak edytor robi przy otwieraniu.
</translation>
    </message>
    <message>
        <source>--depth given twice</source>
        <translation>opcję --depth podano dwukrotnie</translation>
    </message>
    <message>
        <source>--depth needs depths of 4, 8 or 32 separated by commas, not %1</source>
        <translation>--depth wymaga głębi 4, 8 lub 32 rozdzielonych przecinkami, a nie %1</translation>
    </message>
    <message>
        <source>--list takes no -o, -d, --index, --transparent, --dither, --sizes or --depth</source>
        <translation>--list nie przyjmuje opcji -o, -d, --index, --transparent, --dither, --sizes ani --depth</translation>
    </message>
    <message>
        <source>Usage: iconedit-convert [--transparent COLOR] INPUT... [--index N]
                        [--dither HOW] [--sizes LIST] [--depth LIST]
                        -o OUTPUT.ico | -d FOLDER
       iconedit-convert --list INPUT...

</source>
        <translation>Użycie: iconedit-convert [--transparent KOLOR] WEJŚCIE... [--index N]
                         [--dither SPOSÓB] [--sizes LIST] [--depth LIST]
                         -o WYJŚCIE.ico | -d KATALOG
        iconedit-convert --list WEJŚCIE...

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
        <translation>  --depth LIST           nadać każdemu rozmiarowi każdą z tych głębi, np.
                         4,32: 4 to 16 kolorów jak wyżej; 32 to pełny kolor
                         z kanałem alfa, z samego obrazu (uśredniony
                         w świetle liniowym lub powiększony o całe piksele),
                         256 zapisywany jako PNG; 8 to 256 własnych kolorów
                         obrazu, dokładnie, gdy nie ma ich więcej, inaczej
                         zredukowane do najbardziej podobnych; obrazy, które
                         ikona ma w danej głębi, zostają; bez opcji 4
</translation>
    </message>
    <message>
        <source>--into given twice</source>
        <translation>--into podano dwa razy</translation>
    </message>
    <message>
        <source>--into needs a program</source>
        <translation>--into wymaga programu</translation>
    </message>
    <message>
        <source>--name given twice</source>
        <translation>--name podano dwa razy</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>--name wymaga nazwy</translation>
    </message>
    <message>
        <source>--name and --unsigned go with --into</source>
        <translation>--name i --unsigned idą z --into</translation>
    </message>
    <message>
        <source>--into takes no --list or -d</source>
        <translation>--into nie przyjmuje --list ani -d</translation>
    </message>
    <message>
        <source>give --index or --name, not both</source>
        <translation>podaj --index albo --name, nie oba</translation>
    </message>
    <message>
        <source>-o with --into needs the name of the new program</source>
        <translation>-o z --into wymaga nazwy nowego programu</translation>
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
Do programu lub biblioteki systemu Windows:
       iconedit-convert ICON... --into PROGRAM [--index N | --name NAME]
                        [-o NEW_PROGRAM] [--unsigned]

  --into PROGRAM         umieszcza obrazy pierwszej ikony każdego ICON,
                         przekształcone jak wyżej, w PROGRAM (.exe, .dll) jako
                         jedną ikonę: jego N-tą ikonę (--index, od 1; bez niego
                         pierwszą)
  --name NAME            zamiast tego ikonę o nazwie lub numerze NAME,
                         dodawaną, gdy PROGRAM nie ma ikony o tej nazwie
  --unsigned             zapisuje podpisany PROGRAM bez podpisu, który nowa
                         ikona by unieważniła; trzeba go podpisać ponownie

PROGRAM jest zastępowany tak jak pliki ikon, z zachowaniem uprawnień, albo
pozostaje bez zmian, gdy -o podaje nazwę nowego programu. Wszystkie inne zasoby
i dane za sekcjami programu zostają zachowane; program, którego budowa na to
nie pozwala (spakowany lub z danymi za sekcjami, które trzeba by przesunąć),
jest odrzucany z podaniem przyczyny, podobnie jak programy podpisane bez
--unsigned i programy 16-bitowe.
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Icons</source>
        <translation>Ikony</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmapy</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Cursors</source>
        <translation>Kursory</translation>
    </message>
    <message>
        <source>Programs and Icon Libraries</source>
        <translation>Programy i biblioteki ikon</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Icon %1 of %2</source>
        <translation>Ikona %1 z %2</translation>
    </message>
    <message numerus="yes">
        <source>This file holds %n icons. Choose the one to open:</source>
        <translation>
            <numerusform>Ten plik zawiera %n ikonę. Wybierz ikonę do otwarcia:</numerusform>
            <numerusform>Ten plik zawiera %n ikony. Wybierz ikonę do otwarcia:</numerusform>
            <numerusform>Ten plik zawiera %n ikon. Wybierz ikonę do otwarcia:</numerusform>
        </translation>
    </message>
    <message>
        <source>Save changes to the icon?</source>
        <translation>Zapisać zmiany w ikonie?</translation>
    </message>
    <message>
        <source>Nearest colours</source>
        <translation>Najbliższe kolory</translation>
    </message>
    <message>
        <source>Ordered dithering</source>
        <translation>Dithering uporządkowany</translation>
    </message>
    <message>
        <source>Error diffusion</source>
        <translation>Dyfuzja błędu</translation>
    </message>
    <message>
        <source>The picture has more colours than the icon. Choose how to reduce them:</source>
        <translation>Obraz ma więcej kolorów niż ikona. Wybierz sposób ich redukcji:</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 z %3</translation>
    </message>
    <message>
        <source>All Icons and Pictures</source>
        <translation>Wszystkie ikony i obrazy</translation>
    </message>
    <message>
        <source>The transparent colour becomes %1, the colour this picture needs least, so that none of its colours is lost.</source>
        <translation>Kolorem przezroczystym staje się %1, kolor najmniej potrzebny temu obrazowi, aby żaden z jego kolorów nie zginął.</translation>
    </message>
    <message>
        <source>The icon %1 was opened from %2. Save it into the program, or as an .ico file?</source>
        <translation>Ikonę %1 otwarto z %2. Zapisać ją w programie czy jako plik .ico?</translation>
    </message>
    <message>
        <source>Save into the program</source>
        <translation>Zapisz w programie</translation>
    </message>
    <message>
        <source>Replace the icon inside the program</source>
        <translation>Zastąp ikonę wewnątrz programu</translation>
    </message>
    <message>
        <source>Save as an .ico file…</source>
        <translation>Zapisz jako plik .ico…</translation>
    </message>
    <message>
        <source>Choose an .ico file to save the icon in</source>
        <translation>Wybierz plik .ico, w którym zapisać ikonę</translation>
    </message>
    <message>
        <source>%1 is signed, and a new icon breaks its signature. Save it without the signature? It must then be signed again.</source>
        <translation>%1 jest podpisany, a nowa ikona unieważnia podpis. Zapisać bez podpisu? Trzeba go będzie potem podpisać ponownie.</translation>
    </message>
    <message>
        <source>Save without the signature</source>
        <translation>Zapisz bez podpisu</translation>
    </message>
    <message>
        <source>Write the program without its signature, to be signed again</source>
        <translation>Zapisz program bez podpisu, do ponownego podpisania</translation>
    </message>
    <message>
        <source>Update Them from the Changed One</source>
        <translation>Zaktualizuj je na podstawie zmienionego</translation>
    </message>
    <message>
        <source>Keep Them as They Are</source>
        <translation>Zachowaj je bez zmian</translation>
    </message>
    <message>
        <source>Leave Them Out</source>
        <translation>Pomiń je</translation>
    </message>
    <message>
        <source>The %1 at %2</source>
        <translation>Obraz %1 o głębi %2</translation>
    </message>
    <message>
        <source>%1 has more colours than it can hold: Save reduces them to 256.</source>
        <translation>%1 ma więcej kolorów, niż może pomieścić: zapis zmniejszy je do 256.</translation>
    </message>
    <message>
        <source>%1 still shows the old picture, and Windows shows that one first.</source>
        <translation>%1 wciąż pokazuje stary rysunek, a Windows pokazuje go jako pierwszy.</translation>
    </message>
    <message>
        <source>%1 still shows the old picture.</source>
        <translation>%1 wciąż pokazuje stary rysunek.</translation>
    </message>
    <message>
        <source>Update them from the changed one, keep them as they are, or leave them out?</source>
        <translation>Zaktualizować je na podstawie zmienionego, zachować bez zmian czy pominąć?</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nie można otworzyć pliku %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Nie można utworzyć pliku %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Nie udało się ustawić danych dla „%1”</translation>
    </message>
    <message>
        <source>Bitmap image is too large: the limit is %1 megapixels</source>
        <translation>Obraz bitmapy jest za duży: limit wynosi %1 Mpx</translation>
    </message>
    <message>
        <source>Cannot read file %1: no icon, cursor, bitmap or picture was found in it</source>
        <translation>Nie można odczytać pliku %1: nie znaleziono w nim ikony, kursora, bitmapy ani obrazu</translation>
    </message>
    <message>
        <source>Cannot read the icons of %1: the file is damaged</source>
        <translation>Nie można odczytać ikon z pliku %1: plik jest uszkodzony</translation>
    </message>
    <message>
        <source>The file %1 holds no icons</source>
        <translation>Plik %1 nie zawiera ikon</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>Obraz ikony jest nieprawidłowy</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Obraz bitmapy jest nieprawidłowy</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Błąd odczytu strumienia</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Błąd zapisu strumienia</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Nie można otworzyć pliku %1: %2</translation>
    </message>
    <message>
        <source>it is a named pipe</source>
        <translation>jest to potok nazwany</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>jest to urządzenie</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>jest to gniazdo</translation>
    </message>
    <message>
        <source>Cannot read file %1: it holds more than %2 megabytes</source>
        <translation>Nie można odczytać pliku %1: zawiera ponad %2 MB</translation>
    </message>
    <message>
        <source>Picture is too large: the limit is %1 megapixels</source>
        <translation>Obraz jest za duży: limit wynosi %1 Mpx</translation>
    </message>
    <message>
        <source>image %1 (%2 × %3)</source>
        <translation>obraz %1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Some images of the icon cannot be read and are left out: %1</source>
        <translation>Niektórych obrazów ikony nie można odczytać, więc je pominięto: %1</translation>
    </message>
    <message>
        <source>Cannot write the icon into %1: %2</source>
        <translation>Nie można zapisać ikony w %1: %2</translation>
    </message>
    <message>
        <source>its resources lie outside its resource section, as in a packed program</source>
        <translation>jego zasoby leżą poza sekcją zasobów, jak w spakowanym programie</translation>
    </message>
    <message>
        <source>its sections do not lie where its headers say, as in a packed program</source>
        <translation>jego sekcje nie leżą tam, gdzie wskazują nagłówki, jak w spakowanym programie</translation>
    </message>
    <message>
        <source>its resources share their section with other data</source>
        <translation>jego zasoby dzielą sekcję z innymi danymi</translation>
    </message>
    <message>
        <source>it is packed (section %1)</source>
        <translation>jest spakowany (sekcja %1)</translation>
    </message>
    <message>
        <source>it is signed, and a new icon would break the signature; it can be written without its signature and must then be signed again</source>
        <translation>jest podpisany, a nowa ikona unieważniłaby podpis; można go zapisać bez podpisu, a wtedy trzeba go podpisać ponownie</translation>
    </message>
    <message>
        <source>its signature does not lie at the end of the file</source>
        <translation>jego podpis nie leży na końcu pliku</translation>
    </message>
    <message>
        <source>the icon needs more room, and the %1 bytes of data after its last section would have to move, which would break the offsets that point into them</source>
        <translation>ikona potrzebuje więcej miejsca, a %1 bajtów danych za ostatnią sekcją musiałoby zostać przesuniętych, co zepsułoby wskazujące na nie przesunięcia</translation>
    </message>
    <message>
        <source>the icon needs more room, and its section %1 after the resources cannot be moved</source>
        <translation>ikona potrzebuje więcej miejsca, a sekcji %1 za zasobami nie można przesunąć</translation>
    </message>
    <message>
        <source>it has no resource section, and its headers have no room for one</source>
        <translation>nie ma sekcji zasobów, a w nagłówkach nie ma na nią miejsca</translation>
    </message>
    <message>
        <source>icons cannot yet be written into 16-bit programs and icon libraries</source>
        <translation>w programach 16-bitowych i bibliotekach ikon nie można jeszcze zapisywać ikon</translation>
    </message>
    <message>
        <source>it is no Windows program or library</source>
        <translation>nie jest programem ani biblioteką systemu Windows</translation>
    </message>
    <message>
        <source>it has no free numbers left for the images</source>
        <translation>nie ma już wolnych numerów dla obrazów</translation>
    </message>
    <message>
        <source>it has no icon %1</source>
        <translation>nie ma ikony %1</translation>
    </message>
    <message>
        <source>the program would grow beyond 4 gigabytes</source>
        <translation>program przekroczyłby 4 gigabajty</translation>
    </message>
    <message>
        <source>%1 was written without its signature: it must be signed again</source>
        <translation>%1 zapisano bez podpisu: trzeba go podpisać ponownie</translation>
    </message>
    <message>
        <source>its icon %1 is no longer where it was when it was opened</source>
        <translation>jego ikona %1 nie leży już tam, gdzie była przy otwarciu</translation>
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
            <numerusform>%1, %n bity</numerusform>
            <numerusform>%1, %n bitów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, enlarged</source>
        <translation>%1, powiększony</translation>
    </message>
    <message>
        <source>Add %1 × %1</source>
        <translation>Dodaj %1 × %1</translation>
    </message>
    <message>
        <source>Add %1 × %1, Enlarged</source>
        <translation>Dodaj %1 × %1, powiększony</translation>
    </message>
    <message>
        <source>Remove This Size</source>
        <translation>Usuń ten rozmiar</translation>
    </message>
    <message>
        <source>Add %1 × %1, 32 Bits</source>
        <translation>Dodaj %1 × %1, 32 bity</translation>
    </message>
    <message>
        <source>Make 16 Colours from %1</source>
        <translation>Utwórz 16 kolorów z %1</translation>
    </message>
    <message>
        <source>Make 16 Colours from This Size</source>
        <translation>Utwórz 16 kolorów z tego rozmiaru</translation>
    </message>
    <message>
        <source>Replace %1 by a Picture…</source>
        <translation>Zastąp %1 obrazem…</translation>
    </message>
    <message>
        <source>Replace This Size by a Picture…</source>
        <translation>Zastąp ten rozmiar obrazem…</translation>
    </message>
    <message>
        <source>%1, 1 bit</source>
        <translation>%1, 1 bit</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Usuń %1</translation>
    </message>
    <message>
        <source>2 colours</source>
        <translation>2 kolory</translation>
    </message>
    <message>
        <source>16 colours</source>
        <translation>16 kolorów</translation>
    </message>
    <message>
        <source>256 colours</source>
        <translation>256 kolorów</translation>
    </message>
    <message numerus="yes">
        <source>%n bits</source>
        <translation>
            <numerusform>%n bit</numerusform>
            <numerusform>%n bity</numerusform>
            <numerusform>%n bitów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Replace %1 by the Pasted Picture</source>
        <translation>Zastąp %1 wklejonym obrazem</translation>
    </message>
    <message>
        <source>Replace This Size by the Pasted Picture</source>
        <translation>Zastąp ten rozmiar wklejonym obrazem</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Brush Color, Click a Color to Change</source>
        <translation>Kolor pędzla – kliknij kolor w palecie, aby go zmienić</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Zapisz ikonę</translation>
    </message>
    <message>
        <source>Transparent Color, Click to Change</source>
        <translation>Kolor przezroczysty – kliknij, aby go zmienić</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Open Icon</source>
        <translation>Otwórz ikonę</translation>
    </message>
    <message>
        <source>Brush Color</source>
        <translation>Pędzel</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Przejrzysty</translation>
    </message>
    <message>
        <source>&apos;X-Or&apos; Mask</source>
        <translation>Maska XOR</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Cofnij ostatnią zmianę</translation>
    </message>
    <message>
        <source>Bitmap Preview</source>
        <translation>Podgląd bitmapy</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Erase Current Icon</source>
        <translation>Wyczyść bieżącą ikonę</translation>
    </message>
    <message>
        <source>Click Tool Button to Change</source>
        <translation>Kliknij przycisk narzędzia, aby je zmienić</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Pixel Pen</source>
        <translation>Pióro pikselowe</translation>
    </message>
    <message>
        <source>Line Tool</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Rectangle Outline</source>
        <translation>Kontur prostokąta</translation>
    </message>
    <message>
        <source>Rectangle Solid</source>
        <translation>Pełny prostokąt</translation>
    </message>
    <message>
        <source>Ellipse Outline</source>
        <translation>Kontur elipsy</translation>
    </message>
    <message>
        <source>Ellipse Solid</source>
        <translation>Pełna elipsa</translation>
    </message>
    <message>
        <source>Flood Fill</source>
        <translation>Wypełnianie obszaru</translation>
    </message>
    <message>
        <source>&apos;And&apos; Mask</source>
        <translation>Maska AND</translation>
    </message>
    <message>
        <source>Icon Preview</source>
        <translation>Podgląd ikony</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmapa</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maska</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ikona</translation>
    </message>
    <message>
        <source>Undo To</source>
        <translation>Cofnij do</translation>
    </message>
    <message>
        <source>Undo Preview</source>
        <translation>Podgląd cofania</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Przewiń w prawo</translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <translation>Przewiń w lewo</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Przewiń w górę</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Przewiń w dół</translation>
    </message>
    <message>
        <source>Icon Preview, Right-Click for Sizes</source>
        <translation>Podgląd ikony, prawy przycisk: rozmiary</translation>
    </message>
    <message>
        <source>Hide More Tools</source>
        <translation>Ukryj więcej narzędzi</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Więcej narzędzi</translation>
    </message>
    <message>
        <source>Color Picker (I): Click a Cell to Take Its Color</source>
        <translation>Pipeta (I): kliknij komórkę, aby pobrać jej kolor</translation>
    </message>
    <message>
        <source>Rectangle Selection (M): Drag to Select, Drag Inside to Move</source>
        <translation>Zaznaczenie prostokątne (M): przeciągnij, aby zaznaczyć, przeciągnij wewnątrz, aby przesunąć</translation>
    </message>
    <message>
        <source>Replace Color (R): Click a Cell to Recolor Every Cell of Its Color</source>
        <translation>Zamień kolor (R): kliknij komórkę, aby przemalować każdą komórkę jej koloru</translation>
    </message>
    <message>
        <source>Mirror Drawing (Shift+M): Every Tool Also Draws Its Mirror Image About the Red Line</source>
        <translation>Rysowanie lustrzane (Shift+M): każde narzędzie rysuje też swoje lustrzane odbicie względem czerwonej linii</translation>
    </message>
    <message>
        <source>Flip Horizontally (Shift+H)</source>
        <translation>Odbij w poziomie (Shift+H)</translation>
    </message>
    <message>
        <source>Flip Vertically (Shift+V)</source>
        <translation>Odbij w pionie (Shift+V)</translation>
    </message>
    <message>
        <source>Rotate Clockwise (Shift+R)</source>
        <translation>Obróć w prawo (Shift+R)</translation>
    </message>
    <message>
        <source>Rotate Counter-Clockwise (Ctrl+Shift+R)</source>
        <translation>Obróć w lewo (Ctrl+Shift+R)</translation>
    </message>
    <message>
        <source>Brush Color, Click Here for Any Color</source>
        <translation>Kolor pędzla, kliknij tutaj, aby wybrać dowolny kolor</translation>
    </message>
    <message>
        <source>Transparent, Click to Paint See-Through (Alpha 0)</source>
        <translation>Przezroczysty, kliknij, aby malować przezroczyście (alfa 0)</translation>
    </message>
</context>
</TS>
