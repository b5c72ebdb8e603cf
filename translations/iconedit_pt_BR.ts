<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Accessibility</name>
    <message>
        <source>Icon grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush colour: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent colour: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current tool: Pixel pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flood fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to give the previews the brush colour as background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current tool: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Colors</name>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown colour %1 (one of: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--index given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--index needs a number from 1 up, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-o given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-d given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no input file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--list takes no -o, -d, --index or --transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give either -o OUTPUT.ico or -d FOLDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-o takes one input; use -d FOLDER for several</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-d needs a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: iconedit-convert [--transparent COLOR] INPUT... [--index N]
                        -o OUTPUT.ico | -d FOLDER
       iconedit-convert --list INPUT...

Turns icons, cursors, bitmaps, pictures and the icons of programs and icon
libraries into the 32 x 32, 16-colour icon files that Icon Editor saves: each
input is opened as the editor opens it and saved as it saves.

  -o OUTPUT.ico          write the one INPUT&apos;s icon to OUTPUT.ico; - writes it to
                         standard output
  -d FOLDER              write each INPUT&apos;s icon to FOLDER, named after the
                         input with the extension .ico; an input of several
                         icons gives one file each, NAME-1.ico, NAME-2.ico, ...
  --index N              convert the N-th icon (from 1) of each INPUT; without
                         it the first, or with -d every icon
  --list                 print the icons of each INPUT, one line each:
                         INDEX NAME IMAGE..., converting nothing
  --transparent COLOR    cells of this colour become transparent (default white);
                         one of: %1
  --help                 show this help
  --version              show the version

Names ending in .ico or .bmp (any letter case) are read as icons and bitmaps;
any other input is read by what it holds: a program or icon library (.exe, .dll,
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;iconedit-convert --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: icon %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not converted: %2 holds the icon of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no icon %1: the file holds 1 icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>There is no icon %1: the file holds %n icons</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programs and Icon Libraries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>This file holds %n icons. Choose the one to open:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Save changes to the icon?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot open file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap image is too large: the limit is %1 megapixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file %1: no icon, cursor, bitmap or picture was found in it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the icons of %1: the file is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 holds no icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Brush Color, Click a Color to Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent Color, Click to Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;X-Or&apos; Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Current Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Tool Button to Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle Solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse Solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flood Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;And&apos; Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
