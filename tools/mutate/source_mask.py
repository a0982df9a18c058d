"""Which characters of a C++ source are code: comments, string and character
literals and preprocessor lines are blanked so the mutators never touch them."""


def code_lines(text):
    """The source's lines with every non-code character replaced by a space.

    The lines keep their length, so a column in a masked line is the same column
    in the source line."""
    out = []
    i, n = 0, len(text)
    state = "code"
    raw_end = ""
    buf = []
    while i < n:
        c = text[i]
        nxt = text[i + 1] if i + 1 < n else ""
        if c == "\n":
            if state == "line_comment":
                state = "code"
            out.append("".join(buf))
            buf = []
            i += 1
            continue
        if state == "code":
            if c == "/" and nxt == "/":
                state = "line_comment"
                buf.append("  ")
                i += 2
                continue
            if c == "/" and nxt == "*":
                state = "block_comment"
                buf.append("  ")
                i += 2
                continue
            if c == "R" and nxt == '"' and not _ident_before(text, i):
                close = text.find("(", i + 2)
                if close != -1:
                    raw_end = ")" + text[i + 2:close] + '"'
                    state = "raw_string"
                    buf.append(" " * (close + 1 - i))
                    i = close + 1
                    continue
            if c == '"':
                state = "string"
                buf.append(" ")
                i += 1
                continue
            if c == "'" and not _digit_separator(text, i):
                state = "char"
                buf.append(" ")
                i += 1
                continue
            buf.append(c)
            i += 1
            continue
        if state == "block_comment" and c == "*" and nxt == "/":
            state = "code"
            buf.append("  ")
            i += 2
            continue
        if state in ("string", "char"):
            if c == "\\" and nxt and nxt != "\n":
                buf.append("  ")
                i += 2
                continue
            if (state == "string" and c == '"') or (state == "char" and c == "'"):
                state = "code"
        if state == "raw_string" and text.startswith(raw_end, i):
            buf.append(" " * len(raw_end))
            i += len(raw_end)
            state = "code"
            continue
        buf.append(" ")
        i += 1
    out.append("".join(buf))
    if text.endswith("\n"):
        out.pop()
    return _blank_preprocessor(out)


def _ident_before(text, i):
    """Whether an identifier character stands just before position i."""
    return i > 0 and (text[i - 1].isalnum() or text[i - 1] == "_")


def _digit_separator(text, i):
    """Whether the quote at i separates digits (1'000)."""
    return i > 0 and text[i - 1].isalnum() and i + 1 < len(text) and text[i + 1].isalnum()


def _blank_preprocessor(lines):
    """Blanks preprocessor lines, with their continuation lines."""
    result = []
    continued = False
    for line in lines:
        if continued or line.lstrip().startswith("#"):
            continued = line.rstrip().endswith("\\")
            result.append(" " * len(line))
        else:
            result.append(line)
    return result
