"""The mutation operators: each proposes changes to one line of C++ code."""

import re
from dataclasses import dataclass


@dataclass(frozen=True)
class Mutant:
    """One change to one source line: columns [start, end) become `replacement`."""

    path: str
    line: int
    start: int
    end: int
    replacement: str
    operator: str
    original: str

    def mutated_line(self):
        """The source line with the change applied."""
        return self.original[: self.start] + self.replacement + self.original[self.end:]


# Binary operators, each with what it may become. Binary ones are only taken with
# spaces on both sides, which tells `a < b` from `vector<int>` in this code style.
RELATIONAL = {
    "<": ["<=", ">="],
    "<=": ["<", ">"],
    ">": [">=", "<="],
    ">=": [">", "<"],
}
EQUALITY = {"==": ["!="], "!=": ["=="]}
ARITHMETIC = {"+": ["-"], "-": ["+"], "*": ["/"], "/": ["*"], "%": ["*"]}
COMPOUND = {"+=": ["-="], "-=": ["+="], "*=": ["/="], "/=": ["*="]}
LOGICAL = {"&&": ["||"], "||": ["&&"]}
STEP = {"++": ["--"], "--": ["++"]}

BINARY_TABLES = [
    ("relational", RELATIONAL),
    ("equality", EQUALITY),
    ("arithmetic", ARITHMETIC),
    ("assignment", COMPOUND),
    ("logical", LOGICAL),
]

OPERATOR_TOKEN = re.compile(
    r"<=>|<<=|>>=|<<|>>|->\*|->|::|<=|>=|==|!=|&&|\|\||\+\+|--|\+=|-=|\*=|/=|%=|&=|\|=|\^=|[<>+\-*/%!=&|^~?:]"
)
NUMBER = re.compile(r"(?<![\w.])(?:\d+\.\d*|\.\d+|\d+)(?:[eE][+-]?\d+)?[fFuUlL]*(?![\w.'])")
BOOL = re.compile(r"\b(true|false)\b")
RETURN = re.compile(r"\breturn\s+([^;]+);")
NOT_DELETED = re.compile(r"^(return|break|continue|case|default|goto|using|namespace|typedef|template|"
                         r"struct|class|enum|static_assert|friend|public|private|protected|co_return)\b")
DECLARATION = re.compile(
    r"^(?:(?:const|static|constexpr|inline|thread_local|volatile|mutable|unsigned|signed|long|short)\s+)*"
    r"[A-Za-z_][\w:]*(?:<[^;]*>)?[\s*&]+[A-Za-z_]\w*\s*(?:=|\{|;|\(|\[|,)"
)
STATEMENT_KEYWORDS = re.compile(r"^(co_await|co_yield|delete|throw)\b")
HEAD = re.compile(r"^(\}\s*)?(else\s+)?(if|for|while)\s*\(")
ELSE = re.compile(r"^(\}\s*)?else\b\s*")


def line_mutants(path, number, line, code):
    """Every mutant of one line: `line` is the source text, `code` the same line
    with comments and literals blanked."""
    if not code.strip():
        return []
    found = []
    found += _binary_mutants(path, number, line, code)
    found += _negation_mutants(path, number, line, code)
    found += _constant_mutants(path, number, line, code)
    found += _return_mutants(path, number, line, code)
    found += _deletion_mutants(path, number, line, code)
    unique, seen = [], set()
    for m in found:
        key = m.mutated_line()
        if key != line and key not in seen:
            seen.add(key)
            unique.append(m)
    return unique


def _make(path, number, line, start, end, replacement, operator):
    """A mutant of the line."""
    return Mutant(path, number, start, end, replacement, operator, line)


def _spaced(code, start, end):
    """Whether the token at [start, end) has white space on both sides."""
    return start > 0 and end < len(code) and code[start - 1] == " " and code[end] == " "


def _binary_mutants(path, number, line, code):
    """Flips and boundary shifts of comparisons, arithmetic, logic and steps."""
    result = []
    for tok in OPERATOR_TOKEN.finditer(code):
        text, s, e = tok.group(), tok.start(), tok.end()
        if text in STEP:
            beside = code[s - 1: s] + code[e: e + 1]
            if re.search(r"[\w\])]", beside):
                result += [_make(path, number, line, s, e, r, "step") for r in STEP[text]]
            continue
        if not _spaced(code, s, e) or _in_template_argument(code, s):
            continue
        for name, table in BINARY_TABLES:
            for r in table.get(text, []):
                result.append(_make(path, number, line, s, e, r, name))
    return result


def _in_template_argument(code, s):
    """Whether position s sits inside `<...>` of a template, where `*` and `-` are not arithmetic."""
    return bool(re.search(r"\w<[^<>()]*$", code[:s]))


def _negation_mutants(path, number, line, code):
    """A logical `!` removed."""
    result = []
    for tok in OPERATOR_TOKEN.finditer(code):
        if tok.group() == "!" and not code[tok.end(): tok.end() + 1] == "=":
            result.append(_make(path, number, line, tok.start(), tok.end(), "", "negation"))
    return result


def _constant_mutants(path, number, line, code):
    """Number literals moved by one either way and set to zero; booleans swapped."""
    result = []
    for lit in NUMBER.finditer(code):
        for r in _number_variants(lit.group()):
            result.append(_make(path, number, line, lit.start(), lit.end(), r, "constant"))
    for b in BOOL.finditer(code):
        r = "false" if b.group() == "true" else "true"
        result.append(_make(path, number, line, b.start(), b.end(), r, "constant"))
    return result


def _number_variants(text):
    """The literal plus one, minus one and zero, keeping its type suffix."""
    body = text.rstrip("fFuUlL")
    suffix = text[len(body):]
    is_float = "." in body or "e" in body.lower() or "f" in suffix.lower()
    try:
        value = float(body) if is_float else int(body, 10)
    except ValueError:
        return []
    if body.startswith("0") and len(body) > 1 and body.isdigit():
        return []  # an octal literal
    candidates = [value + 1, value - 1, 0]
    out = []
    for v in candidates:
        if v == value:
            continue
        if is_float:
            s = format(round(v, 6), "g")
            if "." not in s and "e" not in s:
                s += ".0"
        else:
            s = str(v)
        if "u" in suffix.lower() and v < 0:
            continue
        s += suffix
        out.append(f"({s})" if v < 0 else s)
    return out


def _return_mutants(path, number, line, code):
    """A returned value replaced by the type's empty value."""
    result = []
    for ret in RETURN.finditer(code):
        value = code[ret.start(1): ret.end(1)].strip()
        if value in ("{}", "nullptr", "0", "false", "true", "NULL"):
            continue
        result.append(_make(path, number, line, ret.start(1), ret.end(1), "{}", "return"))
    return result


def _deletion_mutants(path, number, line, code):
    """A whole statement (a call, an assignment) replaced by an empty block."""
    lead = len(code) - len(code.lstrip())
    body = code.strip()
    start = lead
    head = HEAD.match(body)
    if head:
        close = _matching_paren(body, head.end() - 1)
        if close is None:
            return []
        rest = body[close + 1:]
        start = lead + close + 1 + (len(rest) - len(rest.lstrip()))
    else:
        other = ELSE.match(body)
        if other:
            start = lead + other.end()
    statement = code[start:].rstrip()
    if not _deletable(statement):
        return []
    end = start + len(statement)
    return [_make(path, number, line, start, end, "{}", "statement")]


def _deletable(statement):
    """Whether the text is one whole statement that can be left out."""
    if not statement.endswith(";") or statement.count(";") != 1:
        return False
    if NOT_DELETED.match(statement):
        return False
    if DECLARATION.match(statement) and not STATEMENT_KEYWORDS.match(statement):
        return False
    depth = 0
    for c in statement:
        depth += c in "([{"
        depth -= c in ")]}"
        if depth < 0:
            return False
    return depth == 0


def _matching_paren(text, open_at):
    """The index of the parenthesis closing the one at open_at, or None."""
    depth = 0
    for i in range(open_at, len(text)):
        if text[i] == "(":
            depth += 1
        elif text[i] == ")":
            depth -= 1
            if depth == 0:
                return i
    return None
