// The text of `tarnelo-cli --help`, which is also the source of the manual page tarnelo-cli(1)
// (cli/tools/make_manpage.cpp): one text, so the two cannot tell different stories.
//
// A section's body is plain text in paragraphs separated by empty lines. A line that begins with
// two spaces starts an item: its term, two or more spaces, its description; deeper-indented lines
// continue the description. The help prints the body as it stands, the manual page makes
// paragraphs of the prose and tagged paragraphs of the items.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tarnelo::cli {

inline constexpr std::string_view kCommandName = "tarnelo-cli";
inline constexpr std::string_view kCommandSummary =
    "design calculation of a worm-gear transmission without a window";

struct HelpOption {
    std::string_view name;      // "--out"; a positional argument by its name ("DESIGN")
    std::string_view argument;  // the value it takes ("DIR"), or empty for a flag
    std::string_view text;
};

inline constexpr std::array<HelpOption, 8> kHelpOptions{{
    {"DESIGN", "", "the design file (.tarnelo or .json); - reads it from standard input"},
    {"--out", "DIR", "the output folder"},
    {"--note", "", "also write the calculation note (note.pdf, note.odt)"},
    {"--no-worm", "", "leave out the worm's drawing (worm.dxf, .svg, .pdf, .scr)"},
    {"--variants", "", "search the variants of the design's load instead of replaying it"},
    {"--all-grades", "", "with --variants: every rim grade, not only the speed band's"},
    {"--no-wait", "", "end with status 3 instead of waiting for a folder another run holds"},
    {"--version", "", "print the version and exit"},
}};

// The help flag, which CLI11 answers itself: its names and text as the help and the page show them.
inline constexpr std::string_view kHelpFlagText = "print this text and exit";

struct HelpSection {
    std::string_view title;  // empty: the description that opens the help
    std::string_view body;   // "@KEYS@" on a line of its own: the list of the design file's keys
};

inline constexpr std::array<HelpSection, 8> kHelpSections{{
    {"", R"(Replays a worm-gear design as a person sets it in the Tarnelo window and writes
the results into the output folder. Every value of the design file goes through the
handler the window runs when a person sets it, in the window's order: load data, load
step, materials, sizing, module pick, verification, title block, then the report and
the drawing. The results are those of the window for the same file, to the last bit.)"},
    {"Design file", R"(DESIGN is a design file as the window saves it (NAME.tarnelo) or a .json of the
same content: one UTF-8 JSON object, "format": "tarnelo-design" and "version": 1
first (a file without "format" is read as version 1). Every other key is optional
and a missing key keeps the window's start value. Numbers are JSON numbers, Fan is
true or false, texts JSON strings; a list's value is its item's key as the window
saves it ("steel-40Kh") or the text its list shows, in any case, blanks and look-alike
letters (the error message lists the accepted ones). Limits: a regular file
(not a pipe or a device) of at most 1 MB (1048576 bytes), nesting at most 16 levels, a
text at most 500 characters, a line of the requirements at most 2000; no key twice,
nothing after the object, no NUL byte, UTF-8 only, no control character in a text
(not even as \u0000 or \u001b). The keys, in the order they are
replayed:

@KEYS@

The README's table of keys gives each key's meaning, unit, start value and accepted
texts.)"},
    {"Output", R"(Writes into DIR (created if missing, never wiped). A run holds DIR locked to its
end: a second run into it waits (with --no-wait it ends at once with status 3). Every
file is written first into a private folder inside DIR, then the whole set is put in
place together; a file that cannot be written leaves the earlier files as they were,
and the message says so. A regular file of the names below that the run did not write
(note.pdf of an earlier --note run too) is removed; a folder or a link stays:

  results.json    the design state, messages, conclusions, checks, the heat balance
                  with what would make it pass (heat), scale, where the chain
                  stopped (or null) and the drawing's sizes and points
  report.xlsx     the calculation report
  drawing.scr     the drawing's command text (CR LF)
  drawing.dxf     the drawing of the worm wheel on an A2 sheet, also as drawing.svg
                  and drawing.pdf
  worm.dxf        the drawing of the worm on an A3 sheet, also as worm.svg, worm.pdf
                  and worm.scr (its command text); its shaft sizes in results.json
                  ("worm"); --no-worm leaves them out
  note.pdf        with --note: the calculation note, every formula with its numbers
                  (also for a design whose calculation stopped), also as note.odt
  variants.csv    with --variants: every candidate gear, also as variants.json and
                  variants.xlsx

Every message of the run and the reason of a stop are printed on standard error, one
line each, every control character shown escaped ("\x1B"), a refused value cut to 80
characters with its size. drawing.scr begins with "_.setvar TEXTEVAL 0": a CAD program
takes every typed text as written, never as a Lisp expression. The scale of the title block ("1:2") is the drawing's scale: the sheet is
drawn k times enlarged around full-size views and plotted on A2 at 1:k.)"},
    {"Variants", R"(With --variants it searches every gear for the design's load instead of replaying
one (rim grades of the speed band with their castings, steels and treatments, Z1 1,
2, 4, the standard q, module coefficients 1.5 to 1.7, both bending bases, the
centre distance of the contact strength and larger standard ones, a bare housing,
fins or a fan) and writes variants.csv, variants.xlsx and variants.json into DIR,
one row per gear with the steels that give it and the cooling it needs: valid ones
first, by Aw, rim mass, cooling; failed ones by how far they miss; --all-grades
tries every rim grade, those of other bands marked as refused.)"},
    {"Exit status", R"(  0    the chain ran to the end and every file was written
  1    a step stopped on an error or the drawing application refused an answer
       (what ran is still written and the reason is printed), or an output could
       not be written (the earlier files stay as they were)
  2    the command line is wrong, or the design file is unreadable, malformed, of
       another format or a newer version, beyond the limits above, or a value is out
       of range or not in the catalogue: one line on standard error names the key,
       the value and the accepted values (nothing written)
  3    DIR is held by another run and --no-wait was given (nothing written))"},
    {"Examples", R"(  tarnelo-cli /usr/share/tarnelo/examples/start-design.tarnelo --out result
       replays an installed example into the folder result
  tarnelo-cli - --out result < design.json
       reads the design from standard input
  tarnelo-cli design.tarnelo --variants --out variants
       searches the variants of the design's load)"},
    {"Environment", R"(  TARNELO_TEMPLATE, TARNELO_WORM_TEMPLATE
       a DXF file the wheel's (the worm's) sheet starts from in place of the sheet
       built into the program; it must hold the six drawing layers
  SOURCE_DATE_EPOCH
       the creation date every file carries, in seconds since 1970-01-01 UTC (unset:
       the moment of writing), so that a design gives the same bytes on every run)"},
    {"Files", R"(  /usr/share/tarnelo/tarnelo.dxf, /usr/share/tarnelo/tarnelo-worm.dxf
       the wheel's and the worm's sheets as built into the program: a start for a
       template of one's own
  /usr/share/tarnelo/examples/
       example designs, which the window also opens from its File menu)"},
}};

// The sections as printed: the keys of the design file put in from the field wiring, so that a
// key added there is listed (HelpText.cpp).
std::string HelpBody(const HelpSection& section);

}  // namespace tarnelo::cli
