<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Accessibility</name>
    <message>
        <source>Icon grid</source>
        <translation>Сетка значка</translation>
    </message>
    <message>
        <source>Brush colour: </source>
        <translation>Цвет кисти: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Transparent colour: </source>
        <translation>Прозрачный цвет: </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Current tool: Pixel pen</source>
        <translation>Текущий инструмент: Пиксельное перо</translation>
    </message>
    <message>
        <source>Pixel pen</source>
        <translation>Пиксельное перо</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Rectangle outline</source>
        <translation>Контур прямоугольника</translation>
    </message>
    <message>
        <source>Solid rectangle</source>
        <translation>Закрашенный прямоугольник</translation>
    </message>
    <message>
        <source>Ellipse outline</source>
        <translation>Контур эллипса</translation>
    </message>
    <message>
        <source>Solid ellipse</source>
        <translation>Закрашенный эллипс</translation>
    </message>
    <message>
        <source>Flood fill</source>
        <translation>Заливка</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Образцы</translation>
    </message>
    <message>
        <source>Click to give the previews the brush colour as background</source>
        <translation>Щёлкните, чтобы сделать цвет кисти фоном образцов</translation>
    </message>
    <message>
        <source>Bitmap preview</source>
        <translation>Образец растра</translation>
    </message>
    <message>
        <source>Mask preview</source>
        <translation>Образец маски</translation>
    </message>
    <message>
        <source>Icon preview</source>
        <translation>Образец значка</translation>
    </message>
    <message>
        <source>Undo preview</source>
        <translation>Образец после отмены</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Сдвинуть вправо</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Сдвинуть влево</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Сдвинуть вверх</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Сдвинуть вниз</translation>
    </message>
    <message>
        <source>Current tool: %1</source>
        <translation>Текущий инструмент: %1</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>Красный %1, зелёный %2, синий %3</translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation>Столбец %1, строка %2: %3</translation>
    </message>
    <message>
        <source>Column %1, row %2 of %3: %4</source>
        <translation>Столбец %1, строка %2 из %3: %4</translation>
    </message>
    <message>
        <source>Sizes of the icon</source>
        <translation>Размеры значка</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Другие инструменты</translation>
    </message>
    <message>
        <source>Colour picker</source>
        <translation>Пипетка</translation>
    </message>
    <message>
        <source>Rectangle selection</source>
        <translation>Прямоугольное выделение</translation>
    </message>
    <message>
        <source>Replace colour</source>
        <translation>Заменить цвет</translation>
    </message>
    <message>
        <source>Mirror drawing</source>
        <translation>Зеркальное рисование</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Rotate clockwise</source>
        <translation>Повернуть по часовой стрелке</translation>
    </message>
    <message>
        <source>Rotate counter-clockwise</source>
        <translation>Повернуть против часовой стрелки</translation>
    </message>
</context>
<context>
    <name>Colors</name>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Тёмно-красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковый</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Сине-зелёный</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебристый</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Ярко-зелёный</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>параметру %1 требуется значение</translation>
    </message>
    <message>
        <source>unknown colour %1 (one of: %2)</source>
        <translation>неизвестный цвет %1 (допустимые: %2)</translation>
    </message>
    <message>
        <source>--index given twice</source>
        <translation>--index указан дважды</translation>
    </message>
    <message>
        <source>--index needs a number from 1 up, not %1</source>
        <translation>для --index нужно число от 1 и больше, а не %1</translation>
    </message>
    <message>
        <source>-o given twice</source>
        <translation>-o указан дважды</translation>
    </message>
    <message>
        <source>-d given twice</source>
        <translation>-d указан дважды</translation>
    </message>
    <message>
        <source>no input file</source>
        <translation>не указан входной файл</translation>
    </message>
    <message>
        <source>give either -o OUTPUT.ico or -d FOLDER</source>
        <translation>укажите либо -o ВЫХОД.ico, либо -d ПАПКА</translation>
    </message>
    <message>
        <source>-o takes one input; use -d FOLDER for several</source>
        <translation>-o принимает один входной файл; для нескольких используйте -d ПАПКА</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>для -o нужно указать имя файла</translation>
    </message>
    <message>
        <source>-d needs a folder</source>
        <translation>для -d нужно указать папку</translation>
    </message>
    <message>
        <source>Try &apos;iconedit-convert --help&apos;.</source>
        <translation>Подробности см. в выводе команды «iconedit-convert --help».</translation>
    </message>
    <message>
        <source>%1: icon %2</source>
        <translation>%1: значок %2</translation>
    </message>
    <message>
        <source>%1: not converted: %2 holds the icon of %3</source>
        <translation>%1: не преобразован: в %2 уже записан значок из %3</translation>
    </message>
    <message>
        <source>There is no icon %1: the file holds 1 icon</source>
        <translation>Нет значка с номером %1: в файле только 1 значок</translation>
    </message>
    <message numerus="yes">
        <source>There is no icon %1: the file holds %n icons</source>
        <translation>
            <numerusform>Нет значка с номером %1: в файле только %n значок</numerusform>
            <numerusform>Нет значка с номером %1: в файле только %n значка</numerusform>
            <numerusform>Нет значка с номером %1: в файле только %n значков</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown dithering %1 (one of: none ordered diffusion)</source>
        <translation>неизвестный способ дизеринга %1 (допустимые: none ordered diffusion)</translation>
    </message>
    <message>
        <source>--sizes given twice</source>
        <translation>--sizes указан дважды</translation>
    </message>
    <message>
        <source>--sizes needs sizes from 1 to 256 separated by commas, not %1</source>
        <translation>для --sizes нужны размеры от 1 до 256 через запятую, а не %1</translation>
    </message>
    <message>
        <source>Turns icons, cursors, bitmaps, pictures and the icons of programs and icon
libraries into the 32 x 32, 16-colour icon files that Icon Editor saves: each
input is opened as the editor opens it and saved as it saves.

</source>
        <translation>Преобразует значки, курсоры, растровые изображения, изображения, а также
значки программ и библиотек значков в 16-цветные файлы значков 32 x 32,
которые сохраняет Icon Editor: каждый входной файл открывается так же, как
его открывает редактор, и сохраняется так же, как сохраняет редактор.

</translation>
    </message>
    <message>
        <source>An icon of several sizes keeps them all, each image as it was read; a picture
or a bitmap gives one 32 x 32 image. An INPUT of - is standard input.

</source>
        <translation>Значок нескольких размеров сохраняет их все, каждое изображение в том виде,
в каком оно прочитано; изображение или растровый рисунок даёт одно
изображение 32 x 32. ВХОД - означает стандартный ввод.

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
        <translation>  -o ВЫХОД.ico           записать значок единственного файла ВХОД в ВЫХОД.ico;
                         - вместо имени записывает его в стандартный вывод
  -d ПАПКА               записать значок каждого файла ВХОД в папку ПАПКА под
                         именем входного файла с расширением .ico; входной
                         файл с несколькими значками даёт по файлу на каждый:
                         ИМЯ-1.ico, ИМЯ-2.ico, ...
  --index N              преобразовать N-й значок (считая с 1) каждого файла
                         ВХОД; без этого параметра — первый, а с -d — все
  --list                 вывести значки каждого файла ВХОД, по строке на
                         значок: НОМЕР ИМЯ ИЗОБРАЖЕНИЕ..., ничего не
                         преобразуя
  --transparent ЦВЕТ     клетки этого цвета становятся прозрачными (по
                         умолчанию white); допустимые цвета:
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
        <translation>  --dither СПОСОБ        как цвета изображения сводятся к 16 цветам:
                         none: каждый пиксель — ближайший цвет (по умолчанию);
                         ordered: мелкий правильный узор из двух цветов;
                         diffusion: ошибка каждого пикселя передаётся
                         соседям, самые тонкие переходы; значки и точечные
                         рисунки сохраняют свои цвета
</translation>
    </message>
    <message>
        <source>  --sizes LIST           give each icon file exactly these sizes, such as
                         16,24,32,48,256: a missing size up to 48 is made
                         from the nearest drawn one, a larger one is the
                         32 x 32 (or 48 x 48) enlarged by whole pixels, and
                         256 is stored as PNG
</source>
        <translation>  --sizes LIST           дать каждому файлу значка ровно эти размеры, например
                         16,24,32,48,256: недостающий размер до 48 делается
                         из ближайшего нарисованного, больший — это
                         изображение 32 x 32 (или 48 x 48), увеличенное на
                         целые пиксели, а 256 сохраняется как PNG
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
        <translation>  --help                 показать эту справку
  --version              показать версию

Файлы с именами на .ico или .bmp (в любом регистре) читаются как значки и
растровые изображения; любой другой входной файл читается по содержимому:
программа или библиотека значков (.exe, .dll, .icl, ...), значок, курсор,
растровое изображение или изображение. Значки программы идут в порядке её
ресурсов. О файле, который не удаётся прочитать или преобразовать,
сообщается в stderr, а остальные всё равно преобразуются. С -d входной файл,
имя значка которого уже занято более ранним входным файлом того же запуска,
не записывается, о чём выводится сообщение.

--list выводит для каждого значка его номер, имя или номер ресурса (- для
файла, который сам является одним значком или изображением) и его
изображения в виде ШИРИНАxВЫСОТАxБИТЫ (ШИРИНАxВЫСОТА для растрового
изображения или изображения) через пробел; при нескольких входных файлах
каждая строка начинается с «ВХОД: ».

Каждый файл значка сначала записывается во временный файл рядом с ним,
который заменяет старый только после завершения записи, поэтому сбой никогда
не оставляет повреждённого файла. Если команда завершилась с кодом 0, каждый
записанный ею файл значка уже находится на диске и переживёт отключение
питания. Существующий выходной файл, который не является обычным файлом
(устройство или именованный канал), записывается на месте и никогда не
заменяется. Код завершения: 0, если все файлы преобразованы (или выведены
списком), 1, если хотя бы один не удалось обработать, 2 при неверной
командной строке.
</translation>
    </message>
    <message>
        <source>An image stored as PNG is listed with :png after it (256x256x32:png); images
of an icon that cannot be read are named on stderr and left out.
</source>
        <translation>Изображение, сохранённое как PNG, выводится с :png после него
(256x256x32:png); изображения значка, которые не удаётся прочитать,
называются в stderr и пропускаются.
</translation>
    </message>
    <message>
        <source>-d does not make FOLDER: one that is not there, or cannot be written into, is
reported once and nothing is converted.
</source>
        <translation>-d не создаёт ПАПКУ: папка, которой нет или в которую нельзя писать,
упоминается один раз, и ничего не преобразуется.
</translation>
    </message>
    <message>
        <source>Cannot write into folder %1: %2</source>
        <translation>Не удаётся записать в папку %1: %2</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>стандартный вывод</translation>
    </message>
    <message>
        <source>Without --transparent, a picture with see-through pixels whose other pixels
need white is given the colour they need least as its transparent colour,
as the editor does when it opens one.
</source>
        <translation>Без --transparent изображение с прозрачными пикселями, остальным пикселям
которого нужен белый, получает прозрачным цвет, нужный им меньше всего,
как делает редактор при открытии.
</translation>
    </message>
    <message>
        <source>--depth given twice</source>
        <translation>--depth указан дважды</translation>
    </message>
    <message>
        <source>--depth needs depths of 4, 8 or 32 separated by commas, not %1</source>
        <translation>--depth требует глубин 4, 8 или 32 через запятую, а не %1</translation>
    </message>
    <message>
        <source>--list takes no -o, -d, --index, --transparent, --dither, --sizes or --depth</source>
        <translation>--list несовместим с -o, -d, --index, --transparent, --dither, --sizes и --depth</translation>
    </message>
    <message>
        <source>Usage: iconedit-convert [--transparent COLOR] INPUT... [--index N]
                        [--dither HOW] [--sizes LIST] [--depth LIST]
                        -o OUTPUT.ico | -d FOLDER
       iconedit-convert --list INPUT...

</source>
        <translation>Использование: iconedit-convert [--transparent ЦВЕТ] ВХОД... [--index N]
                                [--dither СПОСОБ] [--sizes LIST] [--depth LIST]
                                -o ВЫХОД.ico | -d ПАПКА
               iconedit-convert --list ВХОД...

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
        <translation>  --depth LIST           дать каждый размер в каждой из этих глубин цвета,
                         например 4,32: 4 — 16 цветов, как выше; 32 — полный
                         цвет с альфа-каналом, из самого изображения
                         (усреднённый в линейном свете или увеличенный на
                         целые пиксели), 256 сохраняется как PNG; 8 — 256
                         собственных цветов изображения, точно, если их не
                         больше, иначе сведённых к самым похожим;
                         изображения, которые у значка есть в данной
                         глубине, сохраняются; без параметра — 4
</translation>
    </message>
    <message>
        <source>--into given twice</source>
        <translation>--into указан дважды</translation>
    </message>
    <message>
        <source>--into needs a program</source>
        <translation>--into нужна программа</translation>
    </message>
    <message>
        <source>--name given twice</source>
        <translation>--name указан дважды</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>--name нужно имя</translation>
    </message>
    <message>
        <source>--name and --unsigned go with --into</source>
        <translation>--name и --unsigned используются с --into</translation>
    </message>
    <message>
        <source>--into takes no --list or -d</source>
        <translation>--into не принимает --list и -d</translation>
    </message>
    <message>
        <source>give --index or --name, not both</source>
        <translation>укажите --index или --name, но не оба</translation>
    </message>
    <message>
        <source>-o with --into needs the name of the new program</source>
        <translation>-o с --into нужно имя новой программы</translation>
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
В программу или библиотеку Windows:
       iconedit-convert ICON... --into PROGRAM [--index N | --name NAME]
                        [-o NEW_PROGRAM] [--unsigned]

  --into PROGRAM         помещает изображения первого значка каждого ICON,
                         преобразованные как выше, в PROGRAM (.exe, .dll) как
                         один значок: его N-й значок (--index, с 1; без него
                         первый)
  --name NAME            вместо этого значок с именем или номером NAME; он
                         добавляется, если в PROGRAM нет значка с таким именем
  --unsigned             записывает подписанную PROGRAM без подписи, которую
                         новый значок нарушил бы; её нужно подписать заново

PROGRAM заменяется так же, как файлы значков, с сохранением прав доступа, или
остаётся как есть, если -o называет новую программу. Все остальные ресурсы и
данные после секций программы сохраняются; программа, устройство которой этого
не позволяет (упакованная или с данными после секций, которые пришлось бы
сдвинуть), отклоняется с указанием причины, как и подписанные программы без
--unsigned и 16-разрядные программы.
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Icons</source>
        <translation>Значки</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Растровые изображения</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Cursors</source>
        <translation>Курсоры</translation>
    </message>
    <message>
        <source>Programs and Icon Libraries</source>
        <translation>Программы и библиотеки значков</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Icon %1 of %2</source>
        <translation>Значок %1 из %2</translation>
    </message>
    <message numerus="yes">
        <source>This file holds %n icons. Choose the one to open:</source>
        <translation>
            <numerusform>Этот файл содержит %n значок. Выберите, какой открыть:</numerusform>
            <numerusform>Этот файл содержит %n значка. Выберите, какой открыть:</numerusform>
            <numerusform>Этот файл содержит %n значков. Выберите, какой открыть:</numerusform>
        </translation>
    </message>
    <message>
        <source>Save changes to the icon?</source>
        <translation>Сохранить изменения в значке?</translation>
    </message>
    <message>
        <source>Nearest colours</source>
        <translation>Ближайшие цвета</translation>
    </message>
    <message>
        <source>Ordered dithering</source>
        <translation>Упорядоченный дизеринг</translation>
    </message>
    <message>
        <source>Error diffusion</source>
        <translation>Диффузия ошибки</translation>
    </message>
    <message>
        <source>The picture has more colours than the icon. Choose how to reduce them:</source>
        <translation>В изображении больше цветов, чем в значке. Выберите способ их сокращения:</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 из %3</translation>
    </message>
    <message>
        <source>All Icons and Pictures</source>
        <translation>Все значки и изображения</translation>
    </message>
    <message>
        <source>The transparent colour becomes %1, the colour this picture needs least, so that none of its colours is lost.</source>
        <translation>Прозрачным цветом становится %1 — цвет, который этому изображению нужен меньше всего, чтобы ни один из его цветов не потерялся.</translation>
    </message>
    <message>
        <source>The icon %1 was opened from %2. Save it into the program, or as an .ico file?</source>
        <translation>Значок %1 открыт из %2. Сохранить его в программу или как файл .ico?</translation>
    </message>
    <message>
        <source>Save into the program</source>
        <translation>Сохранить в программу</translation>
    </message>
    <message>
        <source>Replace the icon inside the program</source>
        <translation>Заменить значок внутри программы</translation>
    </message>
    <message>
        <source>Save as an .ico file…</source>
        <translation>Сохранить как файл .ico…</translation>
    </message>
    <message>
        <source>Choose an .ico file to save the icon in</source>
        <translation>Выбрать файл .ico для сохранения значка</translation>
    </message>
    <message>
        <source>%1 is signed, and a new icon breaks its signature. Save it without the signature? It must then be signed again.</source>
        <translation>%1 подписан, и новый значок нарушает подпись. Сохранить без подписи? Тогда его нужно будет подписать заново.</translation>
    </message>
    <message>
        <source>Save without the signature</source>
        <translation>Сохранить без подписи</translation>
    </message>
    <message>
        <source>Write the program without its signature, to be signed again</source>
        <translation>Записать программу без подписи, чтобы подписать её заново</translation>
    </message>
    <message>
        <source>Update Them from the Changed One</source>
        <translation>Обновить их по изменённому</translation>
    </message>
    <message>
        <source>Keep Them as They Are</source>
        <translation>Оставить как есть</translation>
    </message>
    <message>
        <source>Leave Them Out</source>
        <translation>Не сохранять их</translation>
    </message>
    <message>
        <source>The %1 at %2</source>
        <translation>Изображение %1, %2,</translation>
    </message>
    <message>
        <source>%1 has more colours than it can hold: Save reduces them to 256.</source>
        <translation>%1 содержит больше цветов, чем может вместить: при сохранении их станет 256.</translation>
    </message>
    <message>
        <source>%1 still shows the old picture, and Windows shows that one first.</source>
        <translation>%1 всё ещё показывает старый рисунок, и Windows показывает его первым.</translation>
    </message>
    <message>
        <source>%1 still shows the old picture.</source>
        <translation>%1 всё ещё показывает старый рисунок.</translation>
    </message>
    <message>
        <source>Update them from the changed one, keep them as they are, or leave them out?</source>
        <translation>Обновить их по изменённому, оставить как есть или не сохранять?</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Не удаётся создать файл %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Не удалось задать данные для «%1»</translation>
    </message>
    <message>
        <source>Bitmap image is too large: the limit is %1 megapixels</source>
        <translation>Растровое изображение слишком велико: предельный размер — %1 Мпикс</translation>
    </message>
    <message>
        <source>Cannot read file %1: no icon, cursor, bitmap or picture was found in it</source>
        <translation>Не удаётся прочитать файл %1: в нём не найдено ни значка, ни курсора, ни растрового изображения, ни изображения</translation>
    </message>
    <message>
        <source>Cannot read the icons of %1: the file is damaged</source>
        <translation>Не удаётся прочитать значки из %1: файл повреждён</translation>
    </message>
    <message>
        <source>The file %1 holds no icons</source>
        <translation>Файл %1 не содержит значков</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>Недопустимое изображение значка</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Недопустимое растровое изображение</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Ошибка чтения из потока</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Ошибка записи в поток</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Не удаётся открыть файл %1: %2</translation>
    </message>
    <message>
        <source>it is a named pipe</source>
        <translation>это именованный канал</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>это устройство</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>это сокет</translation>
    </message>
    <message>
        <source>Cannot read file %1: it holds more than %2 megabytes</source>
        <translation>Не удаётся прочитать файл %1: в нём больше %2 МБ</translation>
    </message>
    <message>
        <source>Picture is too large: the limit is %1 megapixels</source>
        <translation>Изображение слишком велико: предельный размер — %1 Мпикс</translation>
    </message>
    <message>
        <source>image %1 (%2 × %3)</source>
        <translation>изображение %1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Some images of the icon cannot be read and are left out: %1</source>
        <translation>Некоторые изображения значка не удаётся прочитать, они пропущены: %1</translation>
    </message>
    <message>
        <source>Cannot write the icon into %1: %2</source>
        <translation>Не удаётся записать значок в %1: %2</translation>
    </message>
    <message>
        <source>its resources lie outside its resource section, as in a packed program</source>
        <translation>его ресурсы лежат вне секции ресурсов, как в упакованной программе</translation>
    </message>
    <message>
        <source>its sections do not lie where its headers say, as in a packed program</source>
        <translation>его секции лежат не там, где указывают заголовки, как в упакованной программе</translation>
    </message>
    <message>
        <source>its resources share their section with other data</source>
        <translation>его ресурсы делят секцию с другими данными</translation>
    </message>
    <message>
        <source>it is packed (section %1)</source>
        <translation>он упакован (секция %1)</translation>
    </message>
    <message>
        <source>it is signed, and a new icon would break the signature; it can be written without its signature and must then be signed again</source>
        <translation>он подписан, и новый значок нарушил бы подпись; его можно записать без подписи, и тогда его нужно подписать заново</translation>
    </message>
    <message>
        <source>its signature does not lie at the end of the file</source>
        <translation>его подпись находится не в конце файла</translation>
    </message>
    <message>
        <source>the icon needs more room, and the %1 bytes of data after its last section would have to move, which would break the offsets that point into them</source>
        <translation>значку нужно больше места, и %1 байт данных после последней секции пришлось бы сдвинуть, что нарушило бы указывающие на них смещения</translation>
    </message>
    <message>
        <source>the icon needs more room, and its section %1 after the resources cannot be moved</source>
        <translation>значку нужно больше места, а его секцию %1 после ресурсов нельзя сдвинуть</translation>
    </message>
    <message>
        <source>it has no resource section, and its headers have no room for one</source>
        <translation>у него нет секции ресурсов, а в заголовках нет для неё места</translation>
    </message>
    <message>
        <source>icons cannot yet be written into 16-bit programs and icon libraries</source>
        <translation>в 16-разрядные программы и библиотеки значков значки пока записывать нельзя</translation>
    </message>
    <message>
        <source>it is no Windows program or library</source>
        <translation>это не программа и не библиотека Windows</translation>
    </message>
    <message>
        <source>it has no free numbers left for the images</source>
        <translation>у него не осталось свободных номеров для изображений</translation>
    </message>
    <message>
        <source>it has no icon %1</source>
        <translation>у него нет значка %1</translation>
    </message>
    <message>
        <source>the program would grow beyond 4 gigabytes</source>
        <translation>программа превысила бы 4 гигабайта</translation>
    </message>
    <message>
        <source>%1 was written without its signature: it must be signed again</source>
        <translation>%1 записан без подписи: его нужно подписать заново</translation>
    </message>
    <message>
        <source>its icon %1 is no longer where it was when it was opened</source>
        <translation>его значок %1 уже не там, где был при открытии</translation>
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
            <numerusform>%1, %n бит</numerusform>
            <numerusform>%1, %n бита</numerusform>
            <numerusform>%1, %n бит</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, enlarged</source>
        <translation>%1, увеличенный</translation>
    </message>
    <message>
        <source>Add %1 × %1</source>
        <translation>Добавить %1 × %1</translation>
    </message>
    <message>
        <source>Add %1 × %1, Enlarged</source>
        <translation>Добавить %1 × %1, увеличенный</translation>
    </message>
    <message>
        <source>Remove This Size</source>
        <translation>Удалить этот размер</translation>
    </message>
    <message>
        <source>Add %1 × %1, 32 Bits</source>
        <translation>Добавить %1 × %1, 32 бита</translation>
    </message>
    <message>
        <source>Make 16 Colours from %1</source>
        <translation>Сделать 16 цветов из %1</translation>
    </message>
    <message>
        <source>Make 16 Colours from This Size</source>
        <translation>Сделать 16 цветов из этого размера</translation>
    </message>
    <message>
        <source>Replace %1 by a Picture…</source>
        <translation>Заменить %1 изображением…</translation>
    </message>
    <message>
        <source>Replace This Size by a Picture…</source>
        <translation>Заменить этот размер изображением…</translation>
    </message>
    <message>
        <source>%1, 1 bit</source>
        <translation>%1, 1 бит</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Удалить %1</translation>
    </message>
    <message>
        <source>2 colours</source>
        <translation>2 цвета</translation>
    </message>
    <message>
        <source>16 colours</source>
        <translation>16 цветов</translation>
    </message>
    <message>
        <source>256 colours</source>
        <translation>256 цветов</translation>
    </message>
    <message numerus="yes">
        <source>%n bits</source>
        <translation>
            <numerusform>%n бит</numerusform>
            <numerusform>%n бита</numerusform>
            <numerusform>%n бит</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Replace %1 by the Pasted Picture</source>
        <translation>Заменить %1 вставленным изображением</translation>
    </message>
    <message>
        <source>Replace This Size by the Pasted Picture</source>
        <translation>Заменить этот размер вставленным изображением</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Brush Color, Click a Color to Change</source>
        <translation>Цвет кисти; щёлкните по цвету в палитре, чтобы сменить его</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Сохранить значок</translation>
    </message>
    <message>
        <source>Transparent Color, Click to Change</source>
        <translation>Прозрачный цвет; щёлкните, чтобы сменить его</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Open Icon</source>
        <translation>Открыть значок</translation>
    </message>
    <message>
        <source>Brush Color</source>
        <translation>Цвет кисти</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Прозрачно</translation>
    </message>
    <message>
        <source>&apos;X-Or&apos; Mask</source>
        <translation>Маска XOR</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Отменить последнее изменение</translation>
    </message>
    <message>
        <source>Bitmap Preview</source>
        <translation>Образец растра</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Erase Current Icon</source>
        <translation>Стереть текущий значок</translation>
    </message>
    <message>
        <source>Click Tool Button to Change</source>
        <translation>Щёлкните по кнопке инструмента, чтобы сменить его</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Средства</translation>
    </message>
    <message>
        <source>Pixel Pen</source>
        <translation>Пиксельное перо</translation>
    </message>
    <message>
        <source>Line Tool</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Rectangle Outline</source>
        <translation>Контур прямоугольника</translation>
    </message>
    <message>
        <source>Rectangle Solid</source>
        <translation>Закрашенный прямоугольник</translation>
    </message>
    <message>
        <source>Ellipse Outline</source>
        <translation>Контур эллипса</translation>
    </message>
    <message>
        <source>Ellipse Solid</source>
        <translation>Закрашенный эллипс</translation>
    </message>
    <message>
        <source>Flood Fill</source>
        <translation>Заливка</translation>
    </message>
    <message>
        <source>&apos;And&apos; Mask</source>
        <translation>Маска AND</translation>
    </message>
    <message>
        <source>Icon Preview</source>
        <translation>Образец значка</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Растр</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Маска</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
    <message>
        <source>Undo To</source>
        <translation>Вернуть к</translation>
    </message>
    <message>
        <source>Undo Preview</source>
        <translation>Образец после отмены</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Образцы</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Сдвинуть вправо</translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <translation>Сдвинуть влево</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Сдвинуть вверх</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Сдвинуть вниз</translation>
    </message>
    <message>
        <source>Icon Preview, Right-Click for Sizes</source>
        <translation>Образец значка, правый щелчок — размеры</translation>
    </message>
    <message>
        <source>Hide More Tools</source>
        <translation>Скрыть другие инструменты</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Другие инструменты</translation>
    </message>
    <message>
        <source>Color Picker (I): Click a Cell to Take Its Color</source>
        <translation>Пипетка (I): щёлкните клетку, чтобы взять её цвет</translation>
    </message>
    <message>
        <source>Rectangle Selection (M): Drag to Select, Drag Inside to Move</source>
        <translation>Прямоугольное выделение (M): тяните, чтобы выделить, тяните внутри, чтобы переместить</translation>
    </message>
    <message>
        <source>Replace Color (R): Click a Cell to Recolor Every Cell of Its Color</source>
        <translation>Заменить цвет (R): щёлкните клетку, чтобы перекрасить все клетки её цвета</translation>
    </message>
    <message>
        <source>Mirror Drawing (Shift+M): Every Tool Also Draws Its Mirror Image About the Red Line</source>
        <translation>Зеркальное рисование (Shift+M): каждый инструмент рисует и своё зеркальное отражение относительно красной линии</translation>
    </message>
    <message>
        <source>Flip Horizontally (Shift+H)</source>
        <translation>Отразить по горизонтали (Shift+H)</translation>
    </message>
    <message>
        <source>Flip Vertically (Shift+V)</source>
        <translation>Отразить по вертикали (Shift+V)</translation>
    </message>
    <message>
        <source>Rotate Clockwise (Shift+R)</source>
        <translation>Повернуть по часовой стрелке (Shift+R)</translation>
    </message>
    <message>
        <source>Rotate Counter-Clockwise (Ctrl+Shift+R)</source>
        <translation>Повернуть против часовой стрелки (Ctrl+Shift+R)</translation>
    </message>
    <message>
        <source>Brush Color, Click Here for Any Color</source>
        <translation>Цвет кисти, щёлкните здесь для любого цвета</translation>
    </message>
    <message>
        <source>Transparent, Click to Paint See-Through (Alpha 0)</source>
        <translation>Прозрачный, щёлкните, чтобы рисовать прозрачным (альфа 0)</translation>
    </message>
</context>
</TS>
