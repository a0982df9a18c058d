/*
 * Finds the types defined directly in namespaces, without a real parser. Tokens gather in a
 * statement until a brace or semicolon; at an opening brace Classify decides from them what is
 * being opened, and a stack of scopes supplies the qualified name. The input should have its
 * comments, literals and preprocessor lines blanked, as CodeOnly does, since a brace inside a
 * string would upset the stack.
 */
#include "TypeDefinitions.h"

#include <cctype>

namespace mr::arch {

namespace {

// A word or a single punctuation character, with the line it stands on.
struct Token {
    std::string text;
    int line;
};

// Punctuation comes out one character at a time, so :: is two tokens and >> closes two template
// lists.
std::vector<Token> Tokenize(const std::string& code) {
    std::vector<Token> tokens;
    int line = 1;
    for (size_t i = 0; i < code.size();) {
        const unsigned char c = static_cast<unsigned char>(code[i]);
        if (c == '\n') ++line;
        if (std::isspace(c)) {
            ++i;
        } else if (std::isalnum(c) || c == '_') {
            size_t end = i;
            while (end < code.size() && (std::isalnum(static_cast<unsigned char>(code[end])) || code[end] == '_')) ++end;
            tokens.push_back({code.substr(i, end - i), line});
            i = end;
        } else {
            tokens.push_back({std::string(1, code[i]), line});
            ++i;
        }
    }
    return tokens;
}

// What a brace opened.
enum class ScopeKind { Namespace, Anonymous, Transparent, Other };

// The name matters only for Namespace. Transparent scopes add nothing to a qualified name, while
// Anonymous and Other hide the types inside them.
struct Scope {
    ScopeKind kind;
    std::string name;
};

// Skips a leading `template <...>` in the statement's tokens; returns the first index after it.
size_t SkipTemplateHeads(const std::vector<Token>& s, size_t i) {
    while (i < s.size() && s[i].text == "template") {
        // Counts nested angle brackets: in template <class T = A<int>> the depth goes 1, 2, 1, 0,
        // and only the last one ends the head.
        int depth = 0;
        for (++i; i < s.size(); ++i) {
            if (s[i].text == "<") ++depth;
            if (s[i].text == ">" && --depth == 0) break;
        }
        ++i;
    }
    return i;
}

// The type's name after its keyword (past attributes and alignas), or "" when unnamed.
std::string TypeName(const std::vector<Token>& s, size_t i) {
    for (; i < s.size(); ++i) {
        const std::string& t = s[i].text;
        if (t == "[" || t == "]") continue;
        if (t == "alignas") {
            int depth = 0;
            for (++i; i < s.size(); ++i) {
                if (s[i].text == "(") ++depth;
                if (s[i].text == ")" && --depth == 0) break;
            }
            continue;
        }
        // A colon before any name means there is none, as in enum : int.
        if (t == ":" || t == "{") return "";
        if (std::isalpha(static_cast<unsigned char>(t[0])) || t[0] == '_') {
            std::string name = t;
            // Two colons in a row continue a qualified name, so struct A::B gives A::B, while the
            // single colon in struct A : B leaves just A.
            while (i + 3 < s.size() && s[i + 1].text == ":" && s[i + 2].text == ":") {
                name += "::" + s[i + 3].text;
                i += 3;
            }
            return name;
        }
    }
    return "";
}

// Classifies the statement that ends in `{`, and reports a type defined by it.
Scope Classify(const std::vector<Token>& s, std::string& typeName) {
    size_t i = SkipTemplateHeads(s, 0);
    while (i < s.size() && (s[i].text == "inline" || s[i].text == "export")) ++i;
    if (i < s.size() && s[i].text == "namespace") {
        std::string name;
        // Joining the tokens restores a nested name: a, :, :, b becomes a::b.
        for (++i; i < s.size(); ++i) name += s[i].text;
        return {name.empty() ? ScopeKind::Anonymous : ScopeKind::Namespace, name};
    }
    // In blanked code the "C" of a linkage block is gone, leaving extern alone before the brace.
    // Types inside such a block still count as being at namespace scope.
    if (i < s.size() && s[i].text == "extern" && (i + 1 == s.size() || s[i + 1].text != "template"))
        return {ScopeKind::Transparent, ""};
    while (i < s.size() && s[i].text == "typedef") ++i;
    if (i < s.size() && (s[i].text == "class" || s[i].text == "struct" || s[i].text == "union" || s[i].text == "enum")) {
        // Steps over the second keyword of enum class, which would otherwise be taken for the
        // name.
        if (s[i].text == "enum" && i + 1 < s.size() && (s[i + 1].text == "class" || s[i + 1].text == "struct")) ++i;
        typeName = TypeName(s, i + 1);
    }
    // Class bodies end up here like function bodies, so nested and local types are not reported.
    return {ScopeKind::Other, ""};
}

}  // namespace

std::vector<TypeDefinition> FindTypeDefinitions(const std::string& code) {
    std::vector<TypeDefinition> found;
    std::vector<Scope> scopes;
    std::vector<Token> statement;
    auto atNamespaceScope = [&] {
        for (const Scope& s : scopes)
            if (s.kind != ScopeKind::Namespace && s.kind != ScopeKind::Transparent) return false;
        return true;
    };
    for (const Token& token : Tokenize(code)) {
        if (token.text == "{") {
            std::string typeName;
            Scope scope = Classify(statement, typeName);
            // Checked before the new scope is pushed, so a type is judged by what surrounds it and
            // not by its own body.
            if (!typeName.empty() && atNamespaceScope()) {
                std::string full;
                for (const Scope& s : scopes)
                    if (s.kind == ScopeKind::Namespace) full += s.name + "::";
                // The line is that of the statement's first token, so a template is reported where
                // its head starts.
                found.push_back({full + typeName, statement.front().line});
            }
            // Every opening brace is pushed, even an initializer's, so that each closing brace
            // removes its own partner.
            scopes.push_back(scope);
            statement.clear();
        } else if (token.text == "}") {
            // A stray closing brace is ignored instead of popping an empty stack.
            if (!scopes.empty()) scopes.pop_back();
            statement.clear();
        } else if (token.text == ";") {
            statement.clear();
        } else {
            statement.push_back(token);
        }
    }
    return found;
}

}  // namespace mr::arch
