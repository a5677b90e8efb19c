/*
 * Turns the CLI's words into an Arguments value, checked against a fixed table of command
 * descriptions, and builds help texts from that same table. Commands holds the table, and
 * FindCommand looks a name up in it. ParseArguments first finds the command word, then sorts every
 * word into help, option values, flags or positionals, using the global option set and the
 * command's own sets. It finishes by checking the positional count and the port requirement.
 * GeneralHelp and CommandHelp reuse each entry's usage and description and append the shared
 * global text. Arguments::Value reads back what the parser stored.
 */
#include "Arguments.h"

#include "TagoOptions.h"

#include <charconv>

namespace cli {

namespace {

const std::set<std::string> kGlobalValues = {"--port", "--ports-file", "--jobs", "--trace-level"};

// Appended to both the general help and each command's own help, so the global options show in
// every help text.
const char* const kGlobalHelp =
    "Global options:\n"
    "  --port KIND:NAME   the printer: net:ADDRESS[:PORT], wifi:ADDRESS[:PORT],\n"
    "                     serial:COMn[:baud:data:parity:stop:flow], bt:COMn,\n"
    "                     usb:NAME (usb1, pid_XXXX, model name), lpt:LPTn\n"
    "                     Given several times (or with --ports-file FILE, one port a line, # comments),\n"
    "                     identify, settings get and profile run on every printer at once, each in a\n"
    "                     process of its own, at most --jobs N (default 4, up to 1024 as far as the\n"
    "                     descriptor and process limits allow) at a time; one result line per\n"
    "                     printer (--json: an array), exit status the worst of them.\n"
    "  --trace-level N    write port trace logs at level N (0 off, 1, 2 bulk)\n"
    "  --help             this text, or a command's own with COMMAND --help\n"
    "  --version          the program's name, version and the commit it was built from\n"
    "Exit status: 0 success, 1 the printer or the command failed, 2 usage error,\n"
    "3 the connection could not be made, 130 stopped with Ctrl-C (transfer, calibrate scan).\n";

} // namespace

// Returns the value stored for option, or fallback when the option was never given. The parser
// overwrites on repetition, so with "--port a --port b" this returns b while ports holds both.
std::string Arguments::Value(const std::string& option, const std::string& fallback) const {
    const auto it = values.find(option);
    return it == values.end() ? fallback : it->second;
}

// The entries give, in order: name, usage line, description, options taking a value, flags, the
// minimum and maximum number of positional words, and whether a port is needed. Subcommand words
// count as positionals. For example, "profile apply FILE" has two positionals, which matches
// profile's limits of 2 and 2. The table is built once on the first call and lives to the end of
// the program, so pointers from FindCommand stay valid. The tago entry takes its value options
// from TagoValueOptions.
const std::vector<CommandSpec>& Commands() {
    static const std::vector<CommandSpec> commands = {
        {"identify",
         "identify [--json]",
         "Connects as the desktop program does (open, probe \"^cp\", model query \"^PI0\", catalogue "
         "lookup)\n"
         "and prints the identified printer record. --json prints one JSON object.\n",
         {},
         {"--json"},
         0,
         0,
         true},
        {"query",
         "query TEXT [--min N] [--term TEXT] [--header TEXT] [--timeout MS] [--identify]",
         "Sends TEXT (C escapes such as \\r\\n and \\x1b allowed) and prints the reply as text and hex.\n"
         "--min N      finish once N bytes came (default: no minimum)\n"
         "--term TEXT  finish at this terminator (escapes allowed)\n"
         "--header TEXT  skip bytes until this header has come\n"
         "--timeout MS time-out of the exchange (default 2000, 200 on USB)\n"
         "--identify   connect and identify first (needed where a label-mode switch applies)\n"
         "Without --identify only TEXT goes on the wire.\n",
         {"--min", "--term", "--header", "--timeout"},
         {"--identify"},
         1,
         1,
         true},
        {"send",
         "send FILE [--identify]",
         "Sends the file's bytes unchanged. Without --identify nothing else goes on the wire.\n",
         {},
         {"--identify"},
         1,
         1,
         true},
        {"settings",
         "settings get|set PAGE [KEY=VALUE...] [--json] [--unit dots|inch|mm] [--yes] [--dongle] | settings "
         "init-user --yes",
         "Reads (get) or writes (set) one page of the printer's stored settings; set writes only the named\n"
         "settings. PAGE is one of the pages below. --unit chooses how get shows lengths; --json prints\n"
         "one JSON object. Wrong keys or values are refused before anything is sent.\n"
         "Pages and their keys (lengths take 406, 2in or 50.8mm):\n"
         "  basic      width height tearoff offset orientation=top-to-bottom|bottom-to-top speed=N\n"
         "             darkness=0-30 mode=transfer|direct media=web|continuous|mark\n"
         "             lock.label lock.speed lock.darkness lock.media lock.tearoff lock.offset (0|1)\n"
         "  advanced   handling=tear-off|cutter|peel-off feed=feed|calibrate|length|none mirror=0|1\n"
         "  emulation  emulation=receipt|label (receipt needs --yes)\n"
         "  power      poweroff=disable|enable poweroff.time=1-90 (min) powersave=disable|enable\n"
         "             powersave.time=10-255 (s)\n"
         "  language   codepage=INDEX ics=INDEX lock=0|1 (QX printers)\n"
         "  interface  baud=9600|14400|19200|28800|38400|57600|115200 data=8|7 parity=none|even|odd\n"
         "             stop=1|2 protocol=software|hardware; with a Bluetooth module: name=TEXT (printable\n"
         "             ASCII) pin=LETTERS-AND-DIGITS encryption=disable|enable mode=1|2|3\n"
         "             pairing=pin|ssp|ssp-numeric|ssp-passkey role=classic|ble; --dongle: the values of a\n"
         "             USB Bluetooth dongle. Values not named keep what the printer has.\n"
         "TAGO printers (lengths in --unit; offset and tearoff with a sign, such as -12):\n"
         "  page       width length gap hmargin vmargin offset tearoff density=0-20 strobe=2|3|4\n"
         "             speed=default|N gap-position=lower|upper label-length-check=disable|enable\n"
         "  tago-interface  handshake=hardware|software stop-bits=1|2 data-bits=8|7 parity=none|parity\n"
         "             parity-kind=even|odd baud=dip-switch|38400|57600\n"
         "  hardware   version=TEXT usb-serial=TEXT printer-id=TEXT init=version|usb-serial|printer-id\n"
         "  tago-power mode=disable|enable time=0-255 (s)\n"
         "settings init-user --yes resets all user settings of a TAGO printer (without --yes nothing is\n"
         "sent, exit 2).\n",
         {"--unit"},
         {"--json", "--yes", "--dongle"},
         1,
         64,
         true},
        {"status",
         "status cp|cu|ee|cps [--json]",
         "Sends one status command (\"^cp\", \"^cu\", \"^ee\" on the serial interface only, \"CPS\") and\n"
         "prints the conditions its reply names. Exit 1 when the reply has the wrong size (the conditions\n"
         "are still shown as decoded), 3 when none came.\n",
         {},
         {"--json"},
         1,
         1,
         true},
        {"info",
         "info [reset motor|tph|cutter | usb-serial DIGITS] [--json]",
         "Shows the printer information page (model, firmware, usage counters), resets a counter or sets\n"
         "the USB serial number (13 or 16 digits, as the printer's firmware takes).\n",
         {},
         {"--json"},
         0,
         2,
         true},
        {"calibrate",
         "calibrate scan [--length MM] [--type G|B] [--json] [--plot FILE.png] | save --value V --gaps N |\n"
         "    cancel",
         "Calibrates the media sensor as the calibration window does. scan has the printer scan MM of\n"
         "media (1 to 999, default 150) for gaps (G, default) or black marks (B) and prints the 32 counts,\n"
         "the humps L and H, b, the proposed level m, the level buttons enabled and the Middle Gap Value\n"
         "(--json: one object with counts, L, H, b, m, enabledLevels, middleGapValue, binWidth, and\n"
         "detailLevels, the seven finer levels, when the humps lie one to three bins apart). save stores\n"
         "the threshold V with the gap count N (4 to 10); cancel abandons the calibration in the printer.\n"
         "--plot draws the counts as a bar chart into FILE.png: the two humps solid, the proposed level\n"
         "as a dashed line, the Middle Gap Value as a solid line. Ctrl-C stops the wait for the scan\n"
         "(exit 130).\n",
         {"--length", "--type", "--value", "--gaps", "--plot"},
         {"--json"},
         1,
         1,
         true},
        {"ports",
         "ports [--kind usb|serial|bt|lpt|net|wifi] [--json]",
         "Lists the ports a printer can be attached to: USB printers, serial, Bluetooth and parallel\n"
         "ports (all four without --kind), or printers found on the network (net, wifi).\n",
         {"--kind"},
         {"--json"},
         0,
         0,
         false},
        {"discover",
         "discover [--wired] [--wireless] [--json]",
         "Finds printers on the local IPv4 networks by UDP broadcast (about 1.5 s) and prints address,\n"
         "MAC address and protocol of each. --wired or --wireless asks one protocol (both without either).\n",
         {},
         {"--wired", "--wireless", "--json"},
         0,
         0,
         false},
        // BASIC programs, file transfer and file merge.
        {"bas",
         "bas store FILE [--name N] | list [--json] | print-list | delete NAME | delete-all --yes |\n"
         "    run NAME | stop   [--storage E:|A:]",
         "Manages the BASIC programs of a printer with the interpreter. store keeps FILE under the name\n"
         "N (default: the file's name; blanks removed, upper case, \".BAS\" added, at most 20 characters\n"
         "before it); list prints the programs of both storages (or of --storage); print-list has the\n"
         "printer print its listing; delete and run take the program name as the printer lists it; run\n"
         "stops a running program first; stop ends it. --storage defaults to E:.\n",
         {"--name", "--storage"},
         {"--json", "--yes"},
         1,
         2,
         true},
        // Pictures to printer graphics, the graphic storage and the TAGO image store.
        {"image",
         "image convert|download IN --name N [--format grf|png] [--drive R:|E:] [--width W] [--height H]\n"
         "    [--keep-aspect] [--rotate 0|90|180|270] [--dither none|diffusion|ordered|bayer4|bayer8]\n"
         "    [--encoding hex|z64] [--pace spec|off] [--out FILE] [--yes]",
         "Converts a picture (BMP, PCX, PNG, JPEG, TIFF, GIF) to a one-bit printer graphic as the Image\n"
         "Converter does: resized (nearest pixel; a side over 2496 dots is cut to 2496 with a warning),\n"
         "then turned clockwise, then dithered (none: each pixel the nearer of black and white).\n"
         "--keep-aspect lets --width or --height set the other side. convert writes to --out exactly\n"
         "the bytes a download sends, without a printer; download (needs --port, a QX printer) checks the\n"
         "name, the free space and the 5 MiB limit, asks --yes before overwriting, sends the graphic in\n"
         "4096-byte pieces and lists the storage again. --format png needs new enough firmware.\n"
         "--encoding z64 writes a GRF graphic compressed (Base64 of zlib data with a check value) instead\n"
         "of two hexadecimal digits a byte: the same dots in a fraction of the bytes. --pace off sends\n"
         "the pieces without the pauses between them, for printers that take data at line speed. Large\n"
         "pictures are read row by row and never held whole.\n",
         {"--name", "--format", "--drive", "--width", "--height", "--rotate", "--dither", "--encoding",
          "--pace", "--out"},
         {"--keep-aspect", "--yes"},
         2,
         2,
         false},
        {"storage",
         "storage list [--json] | remove FILE... | print FILE...",
         "Lists the graphics on the printer's drives R: and E: with their sizes and the free space, removes\n"
         "graphics (FILE as R:LOGO.GRF) and lists again, or prints each once as a test.\n",
         {},
         {"--json"},
         1,
         64,
         true},
        {"font",
         "font download FILE|--family NAME [--bold] [--italic] [--ext fnt|ttf|tte|csf]\n"
         "    [--drive R:|E:|D:] [--name N] [--yes] | list [--json] | remove FONT... | print FONT...",
         "Stores a scalable font whole in a QX printer's memory as the TTF to Vector Font Converter does:\n"
         "a font FILE, or the installed face of --family (with --bold, --italic). --ext picks the printer\n"
         "format (fnt, the default, as hexadecimal; ttf and tte on new enough firmware; csf on mobile\n"
         "printers, always on D:); --drive defaults to R: (D: for csf); --name (1 to 8 characters)\n"
         "defaults to the face's first eight letters and digits. download checks the name, the free\n"
         "space and (but on mobile printers) the 5 MiB limit, asks --yes before overwriting, sends in\n"
         "4096-byte pieces and lists again. list prints the fonts of every drive; remove deletes fonts and\n"
         "lists again; print prints a two-line sample with each. FONT is a listed file, such as\n"
         "R:ARIAL.TTF or ARIAL.TTF.\n",
         {"--family", "--ext", "--drive", "--name"},
         {"--bold", "--italic", "--yes", "--json"},
         1,
         64,
         true},
        {"pcx",
         "pcx store IN [--name N] [--dither METHOD] [--prn OUT] | delete NAME | delete --all | info |\n"
         "    recall NAME --x X --y Y",
         "Stores a picture in a TAGO printer's image memory as a one-bit PCX (a file that is no readable\n"
         "picture is stored unchanged), announced with IS, then recalled at 100,100 and printed once.\n"
         "--prn writes the store stream to a file instead (no printer needed). delete removes one image or\n"
         "all; info has the printer print its image list; recall prints an image at X,Y.\n",
         {"--name", "--dither", "--prn", "--x", "--y"},
         {"--all"},
         1,
         2,
         false},
        {"bmpfont",
         "bmpfont build FACE --size PT --out FILE.prn [--dpi D] | download FACE --size PT (--port)\n"
         "    [--name N] [--codepage N|NAME] [--bold] [--italic] [--underline] [--strikeout] [--kerning K]\n"
         "    [--space S] [--json] | list | remove NAME | print NAME [--test TEXT] [--codepage N] |\n"
         "    chart NAME [--codepage N] --height H --yes | preview FACE --size PT --png OUT [--dpi D]",
         "Builds a bitmap font from an installed face (or a font file) as the TTF to Bitmap Font Converter\n"
         "does: the size in points at the printer's resolution (build: --dpi, default 203; download: the\n"
         "printer's), the code page's characters (row 0-30 or a name such as PC850 or VISCII), kerning\n"
         "0-50 and space width 1-255 (default: kerning 0 and half the width of the font's A). build\n"
         "writes the download stream to a PRN file, download sends it to the printer under --name\n"
         "(default A). list has the printer print its bitmap fonts, remove deletes one, print prints the\n"
         "test string in a stored font, chart prints all its characters (asks --yes first). preview\n"
         "builds as build does and writes the glyph table, 16 to a row, as a one-bit PNG.\n",
         {"--size", "--out", "--dpi", "--name", "--codepage", "--kerning", "--space", "--test", "--height",
          "--png"},
         {"--bold", "--italic", "--underline", "--strikeout", "--json", "--yes"},
         1,
         2,
         false},
        {"render",
         "render FILE|- [--dpi 203|300|600] [--width LEN] [--length LEN] --out DIR|FILE.png [--json]",
         "Renders the labels of a file of label commands (the ^XA..^XZ formats and the TAGO lines) as the\n"
         "printer would print them, one PNG per label, without a printer. LEN is in dots, or with mm or in\n"
         "(\"100mm\", \"4in\"); without it the label's own size commands hold, else 4 x 6 inches. A folder "
         "gets\n"
         "label-001.png, label-002.png ...; FILE.png the first label and FILE-002.png ... the others.\n"
         "Commands it does not understand are listed on stderr with their byte position.\n",
         {"--dpi", "--width", "--length", "--out"},
         {"--json"},
         1,
         1,
         false},
        {"transfer",
         "transfer FILE [--identify]",
         "Sends a file as the File Transfer tool does: a UTF-8 byte-order mark is dropped, UTF-16 text\n"
         "(with its mark) is converted to the system code page, anything else goes unchanged. A progress\n"
         "line shows on a terminal. send passes every byte unchanged. Ctrl-C stops between two 4096-byte\n"
         "pieces and tells how many bytes went (exit 130).\n",
         {},
         {"--identify"},
         1,
         1,
         true},
        {"merge",
         "merge OUT [FILE...] [--folder DIR]",
         "Writes the plain concatenation of the files (the folder's files first, by name, without\n"
         "Thumbs.db) to OUT. No printer is involved.\n",
         {"--folder"},
         {},
         1,
         1024,
         false},
        // The communication tool and the two-byte code charts.
        {"terminal",
         "terminal [--hex] [--rows] [--send FILE] [--wait MS] [--identify]",
         "A raw terminal to the printer, as the Communication Tool window. On a terminal each line typed\n"
         "goes out with CR LF (no escapes are read) and what the printer sends back follows it. With\n"
         "standard input not a terminal its bytes are sent exactly as they come and the reply printed.\n"
         "--send FILE sends a file: UTF-8 after EF and UTF-16 after FF or FE are converted to the system\n"
         "code page, any other file goes out byte for byte. Replies print as text with control bytes\n"
         "escaped (\\r, \\x1b), with --hex as a hex dump with offsets, with --rows in the window's rows of\n"
         "20 bytes (characters, or hex digits with --hex). --wait MS: how long to wait for a reply\n"
         "(default 2000). Without --identify nothing else goes on the wire.\n",
         {"--send", "--wait"},
         {"--hex", "--rows", "--identify"},
         0,
         0,
         true},
        {"codes",
         "codes print KS5601|GB2312|BIG5|JIS [--all] [--start HH --end HH] [--qx] [--vector --width W "
         "--height H] [--font NAME]",
         "Prints a chart of a two-byte code table, one label per lead byte with every trail byte, in the\n"
         "printer's two-byte fonts. --start and --end give the lead bytes (two hex digits; the table's\n"
         "first and last by default), --all the table's full range. --qx writes QX formats; otherwise\n"
         "native label lines with a bitmap font (--font) or the vector font (--vector, sizes --width and\n"
         "--height, 35 by default).\n",
         {"--start", "--end", "--width", "--height", "--font"},
         {"--all", "--qx", "--vector"},
         2,
         2,
         true},
        // The QX clock, sound clips, print quality and maintenance.
        {"clock",
         "clock set [now|YYYY-MM-DDTHH:MM:SS]",
         "Sets the printer's real-time clock to the computer's local time (now, the default) or to the\n"
         "given date and time, and has the printer keep it.\n",
         {},
         {},
         1,
         2,
         true},
        {"sound",
         "sound download FILE --category 1..4 | sound restore --category 1..4",
         "Stores an MP3 clip (less than 2 MB) in the printer for an alarm: 1 Cover Open, 2 Paper Empty,\n"
         "3 TPH Overheat, 4 Auto Cutter Error; restore stores the program's built-in clip of that alarm.\n"
         "Waits until the printer has stored the clip (up to about a minute); a progress line shows on a\n"
         "terminal.\n",
         {"--category"},
         {},
         1,
         2,
         true},
        {"quality",
         "quality print --count N | --speed S --darkness D;\n"
         "    quality set --id AF --count N | --speed S --darkness D [--save FILE.zpl]",
         "print: prints a grid of N sample labels (12, 18, 24, 30 or 36) over the printer's speeds and a\n"
         "range of darkness values, each marked with an identifier (AA, AB, ...), or one label of the given\n"
         "speed and darkness (0-30). set: stores the speed and darkness of label --id of the grid of\n"
         "--count labels, or the given ones; --save also writes the commands to FILE (UTF-16).\n",
         {"--count", "--speed", "--darkness", "--id", "--save"},
         {},
         1,
         1,
         true},
        {"maintenance",
         "maintenance config|objects|calibrate|factory-reset|diag-enter|diag-exit [--yes]",
         "Prints the configuration label or the object list, calibrates the media, resets the printer's\n"
         "settings to the factory values, or enters or leaves the diagnostics mode (not on Ethernet).\n"
         "factory-reset needs --yes; without it nothing is sent (exit 2).\n",
         {},
         {"--yes"},
         1,
         1,
         true},
        {"rfid",
         "rfid config get|set|default [--type gen2|iso] [--retry N] [--labels N] [--power N]\n"
         "    [--position N] [--write] [--json] |\n"
         "    write [--unlock] [--data HEX|--ascii TEXT] [--user] [--start N] [--count N]\n"
         "    [--lock AREA.BOX,...] |\n"
         "    read [--metal] [--user] [--ascii] [--start N] [--count N] [--print] [--json] |\n"
         "    password -|ACCESS -|KILL [--old -|HEX | --old-file FILE]",
         "Works with the RFID encoder of an RFID model and the tag on the label.\n"
         "config get prints tag type, writing power, transponder position, retries and label count;\n"
         "config set reads them and writes them back with the named ones changed (the position must lie\n"
         "in the model's range); config default shows the model's defaults and --write writes them.\n"
         "write sends, in this order, the unlock command (--unlock), data (--data two hex digits per byte,\n"
         "or --ascii in ASCII; --user for the user bank, hex only) from --start (0-16, default 4), its\n"
         "count the data's length (a different --count is refused, as is data past the tag's 64 bytes),\n"
         "and a lock payload (--lock), then prints one label while the tag is encoded. --lock names boxes\n"
         "as AREA.mask or AREA.action (the left box) or AREA.mask.right, AREA.action.right; AREA is kill,\n"
         "access, epc, tid or user.\n"
         "read prints tag data (--start default 4, --count default 12) as hex or, with --ascii, as text;\n"
         "--print has the printer print it instead. password sets the tag's access and kill passwords\n"
         "(eight hex digits each, dots allowed). \"-\" reads one line of standard input for each, in the\n"
         "order ACCESS, KILL, --old; a password written on the command line shows in the process list\n"
         "and draws a warning. The old pair is --old, the first line of --old-file FILE, or else the\n"
         "desktop program's stored DefaultTagPassword (00000000, the tags' factory password, when none is\n"
         "stored). Models without an RFID encoder are refused (exit 1) and get nothing.\n",
         {"--type", "--retry", "--labels", "--power", "--position", "--data", "--start", "--count", "--lock",
          "--old", "--old-file"},
         {"--json", "--unlock", "--user", "--metal", "--print", "--ascii", "--write"},
         1,
         3,
         true},
        {"tts",
         "tts TEXT [--voice VOICE] [--out FILE.mp3] [--play] | tts --voices [--json]",
         "Speaks a text (at most 700 characters) in one of the speech clip voices (--voices lists them;\n"
         "\"System Default\" unless --voice names another) and saves it as an MP3 clip for the printer's\n"
         "alarm sounds (--out: 192 kbit/s, mono, 44 100 Hz) or plays it aloud (--play). No printer is\n"
         "involved.\n",
         {"--voice", "--out"},
         {"--play", "--voices", "--json"},
         0,
         1,
         false},
        // The command tester.
        {"tester",
         "tester send FILE [--repeat N] [--json]",
         "Sends a command file as the TAGO Test Tool's \"Multi Send\" does: a file without a byte-order\n"
         "mark goes out byte for byte; UTF-8 after EF and UTF-16 after FF or FE are converted to the\n"
         "system code page with every line break as CR LF. It goes out --repeat times (0-10000, default\n"
         "1), with a 100 ms pause before each pass longer than 1500 bytes, inside the label-mode switch "
         "where the printer needs it. Prints how\n"
         "many passes were sent (--json: {\"sent\":N,\"bytes\":M}); the count shows on a terminal.\n",
         {"--repeat"},
         {"--json"},
         2,
         2,
         true},
        {"tago",
         "tago line b1|b2|bd|t|v|p|ss|sd|so|sw|sl|sm [--FIELD VALUE ...] | tago print LINE... [--lossy] |\n"
         "    tago charset under80|over80|international|all [--ics N] [--table N] [--vector]",
         "line prints the native label line a builder of the command tester makes (no printer needed).\n"
         "  Fields left out keep the builder's defaults; positions may be fractions (cut to whole dots);\n"
         "  drop-downs take an item's text, or the number it shows (\"2\" for \"Mode 2\"). The fields:\n"
         "  b1  --x --y --symbology Code39|Code128|...|UCC/EAN128 --narrow --wide --height\n"
         "      --rotation 0|90|180|270 --hri off|on --quiet N (adds the quiet zone) --data TEXT\n"
         "  b2  --type maxicode|pdf417|qr --x --y --mode (\"Mode 2\", \"Model 1\") --rows --columns\n"
         "      --level (0-8, or L|M|Q|H for qr) --compress text|numeric|binary --hri off|on\n"
         "      --origin upper-left|center --module --height --rotation --data TEXT\n"
         "  bd  --type O|E|D|S|B --x --y --end-x --end-y --optional (only S and B write it)\n"
         "  t   --x --y (0-999) --font 0-9|a-f --h --v --space --rotation --reverse N|R --bold N|B --data\n"
         "  v   --x --y --width --height --space --bold none|bold --reverse none|reverse\n"
         "      --italic none|italic --rotation --justify right|center|left\n"
         "      --direction left-to-right|right-to-left --data TEXT\n"
         "  p   --first --second\n"
         "  ss --speed \"5.0 ips\" | sd --density 0-20 | so --direction top|bottom\n"
         "  sw --width | sl --length --media gap|continuous|blackmark | sm --x --y; --unit inch|mm|dots\n"
         "  A field holding a control character (CR, LF, ...) is refused.\n"
         "print sends the lines as one test label (each with CR, then \"P1\"), with --port. A line with a\n"
         "control character, or with a character the system code page has no form for, is refused;\n"
         "--lossy sends the latter as \"?\" with a warning.\n"
         "charset prints the character-set test pages with --port: --ics the international set (0-15),\n"
         "--table the code table (0-24), --vector the vector font (else bitmap --font, default 3),\n"
         "--x --y the start, --h --v the multipliers or, with --vector, the character size.\n",
         cli::TagoValueOptions(),
         {"--vector", "--lossy"},
         1,
         64,
         false},
        {"fontfind",
         "fontfind --width MM --height MM [--print] [--json]",
         "Finds the built-in bitmap font and multipliers closest to a character size in millimetres\n"
         "(8 dots per mm), and the closest larger font with smaller multipliers (\"similar and round\").\n"
         "--print prints both for comparison (with --port). --json: mostSimilar and similarRound, each\n"
         "{font, x, y} or null when nothing comes within 100 dots or qualifies.\n",
         {"--width", "--height"},
         {"--print", "--json"},
         0,
         0,
         false},
        {"profile",
         "profile save FILE|DIR/ | diff FILE [--json] | apply FILE [--pages basic,advanced,...] [--dry-run]\n"
         "    [--convert-units] [--json]",
         "Keeps a printer's settings in a file and puts them on printers of the same family.\n"
         "save reads every settings page the printer offers (the keys of settings get PAGE --json, lengths\n"
         "in dots) and writes them with model, family, dpi, firmware and port; the file is replaced only\n"
         "after a complete read. With several printers FILE is a folder (DIR/), one file per port. The\n"
         "Bluetooth PIN is never saved.\n"
         "diff reads the printer and prints every setting that differs from the file.\n"
         "apply writes only the pages that differ and on each only the differing settings, then reads\n"
         "them back and reports any value the printer did not take. Every value is checked against this\n"
         "printer first: another family, a value it cannot take or a damaged file is refused with nothing\n"
         "sent. A profile of another dpi is refused unless --convert-units scales its lengths. --pages\n"
         "limits diff and apply to the named pages; the hardware page (serial number, printer id) is\n"
         "only compared and written when named. --dry-run checks and lists without writing.\n",
         {"--pages"},
         {"--json", "--dry-run", "--convert-units"},
         2,
         2,
         true},
        {"monitor",
         "monitor --listen ADDRESS:PORT [--interval S] [--timeout S] | monitor | monitor --json",
         "Watches the printers of --ports-file (or every --port) for Prometheus. With --listen it serves\n"
         "GET /metrics over HTTP (ADDRESS:PORT, such as 127.0.0.1:9919 or [::]:9919; port 0 picks one,\n"
         "the first line on stdout names it) and polls each printer every --interval seconds (default\n"
         "30), each poll a process of its own, at most --jobs N (default 8) at a time, ended after\n"
         "--timeout seconds (default 20); it runs until SIGTERM or SIGINT. Without --listen it polls each\n"
         "printer once and prints the page. --json with one --port prints that printer's reading.\n"
         "Metrics: marlinq_printer_up, _info (model, firmware, family), _paper_out, _ribbon_out,\n"
         "_head_open, _paused, _cutter_fault, _head_overheat, _head_temperature_celsius, the counters\n"
         "_feed_meters_total, _head_meters_total, _cuts_total, _labels_total, and the exporter's own.\n",
         {"--listen", "--interval", "--timeout"},
         {"--json"},
         0,
         0,
         true},
        {"catalogue",
         "catalogue [--json] [--family N] [--category N]",
         "Lists the device catalogue: display name, detail type, dpi, product id.\n"
         "--family N    only models that identify as family 1, 101 or 201\n"
         "--category N  only entries of this type code (1..8) or detail type\n",
         {"--family", "--category"},
         {"--json"},
         0,
         0,
         false},
    };
    // Returned by reference, so callers share the one static table.
    return commands;
}

// Compares names exactly and in table order. Returns a pointer into the static table, or nullptr
// for an unknown name.
const CommandSpec* FindCommand(const std::string& name) {
    for (const CommandSpec& c : Commands())
        if (name == c.name)
            return &c;
    return nullptr;
}

// Accepts only base-10 text that from_chars consumes completely, within min..max inclusive.
// Examples: "12" in 0..30 succeeds; "12a", " 12", "+5" and out-of-range numbers such as
// "99999999999" fail. "-3" parses but fails the range when min is 0. On failure value is left
// untouched.
bool ParseInt(const std::string& text, int min, int max, int& value) {
    int v = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v);
    // The explicit empty check refuses "" before anything else is tested. r.ptr != end catches
    // trailing characters that from_chars stops at.
    if (text.empty() || r.ec != std::errc() || r.ptr != end || v < min || v > max)
        return false;
    value = v;
    return true;
}

// Fills out from args and returns true, or returns false with error set. The first word that does
// not start with '-' is taken as the command, so args must not begin with the program's own name.
bool ParseArguments(const std::vector<std::string>& args, Arguments& out, std::string& error) {
    // First pass: find the command so its options are known wherever they stand.
    const CommandSpec* spec = nullptr;
    // Only global value options may come before the command together with their values. In "--unit
    // mm settings get basic", "--unit" is skipped as a dash word, but "mm" is then taken as the
    // command and refused as unknown.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (kGlobalValues.count(args[i])) {
            ++i;
            continue;
        }
        // This is a starts-with test. A lone "-" is skipped here too, but the second pass keeps it
        // as a positional, as render and rfid password use it.
        if (args[i].rfind("-", 0) != 0) {
            spec = FindCommand(args[i]);
            // The name is stored before the lookup, so out.command holds even an unknown word.
            out.command = args[i];
            if (!spec) {
                error = "unknown command \"" + args[i] + "\"";
                return false;
            }
            break;
        }
    }
    // Only the first word equal to the command name is dropped. A later repeat of that word
    // becomes a positional.
    bool seenCommand = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Help is recorded and parsing goes on, so errors such as an unknown option still fail.
        // Positional counts and port checks are skipped below.
        if (a == "--help" || a == "-h") {
            out.help = true;
            continue;
        }
        // Everything after "--" is positional, even words starting with '-'. This is the way to
        // pass a bare negative number such as -12, which would otherwise be refused as an unknown
        // option.
        if (a == "--") {
            for (++i; i < args.size(); ++i)
                out.positional.push_back(args[i]);
            break;
        }
        // Command value options are known wherever they stand, because the first pass already
        // found spec.
        const bool takesValue = kGlobalValues.count(a) || (spec && spec->valueOptions.count(a));
        if (takesValue) {
            // An option needing a value as the last word fails here rather than reading past the
            // end.
            if (i + 1 >= args.size()) {
                error = a + " wants a value";
                return false;
            }
            // The next word is taken as the value whatever it looks like, so "--kerning -3" stores
            // "-3". A repeated option overwrites the earlier value, but each --port is also
            // appended to ports in order, which is how several printers are named.
            out.values[a] = args[++i];
            if (a == "--port")
                out.ports.push_back(out.values[a]);
            continue;
        }
        // Flags are kept in a set, so a repeated flag counts once. A flag of another command falls
        // through to the unknown-option error.
        if (spec && spec->flagOptions.count(a)) {
            out.flags.insert(a);
            continue;
        }
        // Any other dash word longer than one character is refused. This includes negative numbers
        // given as plain words; KEY=VALUE words such as offset=-12 pass because they start with a
        // letter.
        if (a.size() > 1 && a[0] == '-') {
            error = "unknown option " + a + (spec ? " for " + std::string(spec->name) : std::string());
            return false;
        }
        // The first occurrence of the command name is the command itself and is dropped. For
        // example, "identify identify" leaves one positional, which exceeds identify's maximum of
        // 0 and gives the usage error.
        if (!seenCommand && spec && a == spec->name) {
            seenCommand = true;
            continue;
        }
        out.positional.push_back(a);
    }
    // With help, success is returned even when no command was found. out.command is then empty,
    // and spec-dependent checks are skipped.
    if (out.help)
        return true;
    // spec is null only when the first pass found no word without a leading dash.
    if (!spec) {
        error = "no command given";
        return false;
    }
    const int n = static_cast<int>(out.positional.size());
    // For example, "--port net:x profile apply" has one positional against profile's minimum of 2,
    // so the usage line is returned as the error.
    if (n < spec->minPositional || n > spec->maxPositional) {
        // The port prefix is added only for commands that need a printer, so the usage matches
        // what the later check demands.
        error =
            std::string("usage: marlinq-cli ") + (spec->needsPort ? "--port KIND:NAME " : "") + spec->usage;
        return false;
    }
    // Either a --port or a --ports-file satisfies this. Only the presence of a value is checked
    // here, not what it names.
    if (spec->needsPort && !out.values.count("--port") && !out.values.count("--ports-file")) {
        error = std::string(spec->name) + " needs --port KIND:NAME";
        return false;
    }
    return true;
}

// Lists every command's usage in table order, one entry each. Usages that span two lines keep
// their own line break and indentation. The global options text follows after a blank line.
std::string GeneralHelp() {
    std::string text =
        "usage: marlinq-cli [--port KIND:NAME] [--trace-level N] COMMAND [options]\n\nCommands:\n";
    for (const CommandSpec& c : Commands())
        text += std::string("  ") + c.usage + "\n";
    return text + "\n" + kGlobalHelp;
}

// Usage, a blank line, the command's description and then the global options. The description
// already ends in a line break, so the extra "\n" leaves a blank line before the global text.
std::string CommandHelp(const CommandSpec& spec) {
    return std::string("usage: marlinq-cli ") + (spec.needsPort ? "--port KIND:NAME " : "") + spec.usage +
           "\n\n" + spec.description + "\n" + kGlobalHelp;
}

} // namespace cli
