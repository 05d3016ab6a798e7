#!/usr/bin/python3
# Checks every text Tarnelo can show or write for words of another language, misspellings,
# stand-in symbols, a hyphen-minus for the minus sign and a CAD product's name: the string literals of the program's sources, the
# packaging texts, the example designs and the golden outputs. Prints each finding as
# "file:line: what — text" and exits 1 when there is one.
#
#   check-language.py ROOT          the program's texts under ROOT
#   check-language.py FILE…         only these files (every line, not only literals)
import os
import re
import sys

LETTER = r"A-Za-zА-Яа-яІіЇїЄєҐґ"
NOT_BEFORE = rf"(?<![{LETTER}'’ʼ])"
NOT_AFTER = rf"(?![{LETTER}])"

# Letters Ukrainian does not have.
RUSSIAN_LETTERS = re.compile("[ыЫэЭъЪёЁ]")

# Russian words and misspellings seen in earlier versions, each as a whole word, any case.
WORDS = [
    "программа", "программы", "программе", "позволяющая", "версия", "закрыть", "справка",
    "пример", "сайта", "нормализация", "кпд", "ошибка", "нуль недопустим", "недопустим",
    "значение", "стандартого", "сохранить", "введенную", "информацию", "выйти", "обозначення",
    "утвердив", "требования", "тех. требования", "неуказанные", "радиусы", "уклоны",
    "формовочные", "предельные", "отклонения", "размеров", "зубьев", "межосевое", "расстояние",
    "степень", "точности", "обозн", "разраб", "утв", "изм", "подп", "лит", "листов", "масса",
    "коэффициент", "смещения", "исходный", "производящий", "сопряженного", "делительный",
    "направление", "линии зуба", "правое", "чертежа", "червяка", "червяк", "червячної",
    "червячного", "червячна", "червячної передачі", "матеріалиы", "данні", "суммарне",
    "видпусканням", "оловяна", "безоловяна", "радиальна", "радиальноїта", "радиальної",
    "контакта міцність", "биту", "відьємним", "ривноймовирний", "середний", "постийний",
    "впадин", "нарізувальної", "не достатня", "текучесті", "штрихпунктирная", "тонкая",
]
WORD_PATTERNS = [(w, re.compile(NOT_BEFORE + re.escape(w) + NOT_AFTER, re.IGNORECASE)) for w in WORDS]

# "б" standing for σ: "[б]", "бн", "бf", "бВ", "бт" as a symbol of its own.
SIGMA_STAND_IN = re.compile(NOT_BEFORE + r"(\[б\]|б(?:н|Н|f|F|В|в|т|Т)(?:max|о|0)?" + NOT_AFTER + ")")

# Stand-ins of the old screens: a bar after a symbol or unit, "ІУІ" for [y], "y|" for γ.
STAND_INS = re.compile(r"(?<![|\w])(?:[A-Za-zА-Яа-я%]{1,2}\|(?![|\w])|ІУІ)")

# A hyphen-minus standing for the minus sign before a number ("x = -0,5", "від -1"): a person
# reads "−". A hyphen between digits or letters ("ГОСТ 613-79", "8-В") is no sign.
HYPHEN_MINUS = re.compile(r"(?<![\w\-+/.,:%])-(?=\d)")

# Names of CAD products the program neither is nor uses.
CAD_NAMES = re.compile(r"(?<![A-Za-z_])(?:auto ?cad|autolisp|bricscad|nanocad|zwcad|draftsight|"
                       r"solidworks|компас-3d|компас 3d)(?![A-Za-z_])", re.IGNORECASE)

# The titles of the Russian course books the note and the README cite: a citation keeps the
# title as printed.
CITED_TITLES = [
    "Конструирование узлов и деталей машин",
    "Курсовое проектирование деталей машин",
    "Справочник конструктора-машиностроителя",
    "Детали машин",
    "Дунаев", "Леликов", "Чернавский", "Анурьев",
]

SOURCE_DIRS = ["app", "calc", "cad", "drawing", "report", "note", "cli"]
SOURCE_EXTENSIONS = (".cpp", ".h", ".inl")
WHOLE_FILES = ["packaging", "examples", "tests/golden", "tests/drawing"]
WHOLE_EXTENSIONS = (".json", ".desktop", ".xml", ".1", ".in", ".scr", ".svg", ".txt", ".metainfo.xml")

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def literals(line):
    """The string literals of a C++ line, a line comment left out."""
    texts = []
    for m in LITERAL.finditer(line):
        before = line[: m.start()]
        if "//" in before and before.count('"') % 2 == 0 and before.index("//") >= 0:
            # a comment before the literal, outside any literal
            head = before[: before.index("//")]
            if head.count('"') % 2 == 0:
                break
        texts.append(m.group(1))
    return texts


# A numbered entry of a list of sources: "1. Дунаев П. Ф., …", "3. ГОСТ 2144-93. …".
SOURCE_ENTRY = re.compile(r"^\s*\d+\.\s+(?:ГОСТ|ДСТУ|[А-ЯІЇЄ][а-яіїє]+ [А-ЯІЇЄ]\.)")


def findings(text, shown=True):
    """What is wrong in a text; `shown` False leaves the hyphen-minus of a number a program reads."""
    if shown == "minus only":
        return ["hyphen-minus for «−»"] if HYPHEN_MINUS.search(text) else []
    if SOURCE_ENTRY.match(text):
        return []
    for title in CITED_TITLES:
        text = text.replace(title, "")
    found = []
    m = RUSSIAN_LETTERS.search(text)
    if m:
        found.append(f"letter «{m.group(0)}»")
    for word, pattern in WORD_PATTERNS:
        if pattern.search(text):
            found.append(f"«{word}»")
    m = SIGMA_STAND_IN.search(text)
    if m:
        found.append(f"«{m.group(1)}» for σ")
    m = STAND_INS.search(text)
    if m:
        found.append(f"stand-in «{m.group(0)}»")
    m = CAD_NAMES.search(text)
    if m:
        found.append(f"CAD product «{m.group(0)}»")
    m = HYPHEN_MINUS.search(text) if shown else None
    if m:
        found.append("hyphen-minus for «−»")
    return found


# The numbers a program reads stay ASCII: in a file a program also reads, only the texts a person
# reads are checked for a hyphen-minus. Those are the strings of a JSON file (not its numbers),
# the contents of an SVG's text elements (not its coordinates), and the texts a command script
# types at a text prompt (not its points and sizes).
SVG_TEXT = re.compile(r"<text[^>]*>([^<]*)</text>")
XML_TEXT = re.compile(r"<(?!v>)[\w:]+[^>]*>([^<]*)<")  # not a cell's value <v>
SCRIPT_TEXT_AFTER = {"_.-text": 4, "_t": 1}


def shown_texts(path, lines):
    """(line number, text, whether a person reads all of it) for the file's texts."""
    if path.endswith(".json"):
        return [(n, line, False) for n, line in enumerate(lines, 1)] + [
            (n, t, "minus only") for n, line in enumerate(lines, 1) for t in literals(line)]
    if path.endswith((".svg", ".xml")):
        pattern = SVG_TEXT if path.endswith(".svg") else XML_TEXT
        return [(n, line, False) for n, line in enumerate(lines, 1)] + [
            (n, t, "minus only") for n, line in enumerate(lines, 1) for t in pattern.findall(line)]
    if os.path.basename(path) == "CMakeLists.txt":  # commands, not texts
        return [(n, line, False) for n, line in enumerate(lines, 1)]
    if path.endswith(".scr") or path.endswith(".expected.txt"):
        answers = set()
        for n, line in enumerate(lines):
            offset = SCRIPT_TEXT_AFTER.get(line.strip())
            if offset and n + offset < len(lines):
                answers.add(n + offset + 1)
        return [(n, line, n in answers) for n, line in enumerate(lines, 1)]
    return [(n, line, True) for n, line in enumerate(lines, 1)]


def check_file(path, only_literals, report):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            lines = f.read().splitlines()
    except OSError as e:
        report.append(f"{path}: cannot read ({e})")
        return
    in_block_comment = False
    for number, line in enumerate(lines, 1):
        if only_literals:
            stripped = line.strip()
            if in_block_comment:
                if "*/" in stripped:
                    in_block_comment = False
                continue
            if stripped.startswith("/*") and "*/" not in stripped:
                in_block_comment = True
                continue
            if stripped.startswith("//") or stripped.startswith("#include"):
                continue
            # A list item's earlier spelling, which design files of before may hold.
            if "// earlier text: read, never shown" in line:
                continue
            texts = literals(line)
        else:
            continue
        # A number a program reads (a coordinate, a file's value) keeps its hyphen-minus.
        shown = "ASCII for a program" not in line
        for text in texts:
            for what in findings(text, shown):
                report.append(f"{path}:{number}: {what} — {text.strip()[:120]}")
    if not only_literals:
        for number, text, shown in shown_texts(path, lines):
            for what in findings(text, shown):
                report.append(f"{path}:{number}: {what} — {text.strip()[:120]}")


def main(args):
    report = []
    if len(args) == 1 and os.path.isdir(args[0]):
        root = args[0]
        for d in SOURCE_DIRS:
            for base, _, names in os.walk(os.path.join(root, d)):
                for name in sorted(names):
                    if name.endswith(SOURCE_EXTENSIONS):
                        check_file(os.path.join(base, name), True, report)
        for d in WHOLE_FILES:
            for base, _, names in os.walk(os.path.join(root, d)):
                for name in sorted(names):
                    if name.endswith(WHOLE_EXTENSIONS):
                        check_file(os.path.join(base, name), False, report)
    else:
        for path in args:
            check_file(path, False, report)
    for line in report:
        print(line)
    return 1 if report else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
