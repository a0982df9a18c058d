// Every type name is defined once in each program: two definitions of one name break the
// one-definition rule, and the linker then silently keeps one class's members for both.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "SourceText.h"
#include "TypeDefinitions.h"

namespace mr::arch {
namespace {

// Names defined in more than one file among the given sources, each with its places.
std::map<std::string, std::set<std::string>> DuplicatedNames(const std::vector<SourceFile>& files) {
    // Maps a full type name to its places, each written as "path:line", so one lookup gives both
    // the clash and where to find it.
    std::map<std::string, std::set<std::string>> places;
    for (const SourceFile& file : files)
        for (const TypeDefinition& d : FindTypeDefinitions(CodeOnly(file.text)))
            places[d.name].insert(file.path + ":" + std::to_string(d.line));
    std::map<std::string, std::set<std::string>> twice;
    for (const auto& [name, where] : places) {
        // Places are cut at their first colon to compare files and not lines: "src/a.h:3" and
        // "src/a.h:9" both become "src/a.h" and count once. A name repeated inside a single file
        // is therefore not reported. The cut relies on paths that hold no colon themselves.
        std::set<std::string> files;
        for (const std::string& p : where) files.insert(p.substr(0, p.find(':')));
        if (files.size() > 1) twice[name] = where;
    }
    return twice;
}

// Gives one line per clashing name with its places after it, and an empty text when there is no
// clash, so it can be streamed into a failure message.
std::string Describe(const std::map<std::string, std::set<std::string>>& twice) {
    std::string text;
    for (const auto& [name, where] : twice) {
        text += name + " is defined in";
        for (const std::string& p : where) text += " " + p;
        text += "\n";
    }
    return text;
}

// The names are compared as a vector, so a case fixes their order and number as well as their
// spelling.
struct ScanCase {
    const char* label;
    const char* code;
    std::vector<std::string> names;
};

class TypeDefinitionScan : public testing::TestWithParam<ScanCase> {};

TEST_P(TypeDefinitionScan, FindsNamespaceScopeDefinitionsOnly) {
    std::vector<std::string> names;
    for (const TypeDefinition& d : FindTypeDefinitions(CodeOnly(GetParam().code))) names.push_back(d.name);
    EXPECT_EQ(names, GetParam().names);
}

// The last case guards the tracking of braces: the pairs in "x_{1}, y_{2} {}" open and close
// before After, which must still be found directly inside mr. The raw string and the '{' character
// literal test the same thing for braces and keywords that are not code.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypeDefinitionScan,
    testing::Values(
        ScanCase{"NestedNamespaces", "namespace mr { namespace art { class PixelCanvas { int a; }; } }",
                 {"mr::art::PixelCanvas"}},
        ScanCase{"JoinedNamespaceAndBases",
                 "namespace mr::ui { struct Canvas final : public Base<Canvas> { struct Inner {}; }; }",
                 {"mr::ui::Canvas"}},
        ScanCase{"AnonymousNamespaceIsPrivate", "namespace mr { namespace { struct Row {}; } struct Table {}; }",
                 {"mr::Table"}},
        ScanCase{"FunctionLocalTypesArePrivate", "namespace mr { void F() { struct Local {}; } enum class Kind : int { A }; }",
                 {"mr::Kind"}},
        ScanCase{"TemplatesAndForwardDeclarations",
                 "template <class T, typename U> class Pair { T t; }; class Later; struct Used<int>;",
                 {"Pair"}},
        ScanCase{"CommentsStringsAndMacrosIgnored",
                 "// class InComment {};\n#define M struct InMacro {}\nconst char* s = \"struct InString {}\";\n"
                 "auto r = R\"(class InRaw {})\"; char q = '{'; struct Real {};",
                 {"Real"}},
        ScanCase{"ConstructorInitialisersKeepScopes",
                 "namespace mr { A::A() : x_{1}, y_{2} {} struct After {}; }", {"mr::After"}}),
    [](const testing::TestParamInfo<ScanCase>& info) { return std::string(info.param.label); });

// Four classes are called Canvas, but just the first two share the full name mr::Canvas. The third
// is in an anonymous namespace and the fourth is mr::art::Canvas, so one name with two places is
// expected.
TEST(UniqueTypeNames, DuplicatesAcrossFilesAreReported) {
    const std::vector<SourceFile> files = {
        {"src/engine/Canvas.h", "namespace mr { class Canvas {}; }"},
        {"src/art/Canvas.h", "namespace mr { class Canvas { int pixels; }; }"},
        {"src/art/Other.cpp", "namespace mr { namespace { class Canvas {}; } }"},
        {"src/art/Same.h", "namespace mr::art { class Canvas {}; }"},
    };
    const auto twice = DuplicatedNames(files);
    ASSERT_EQ(twice.size(), 1u) << Describe(twice);
    EXPECT_EQ(twice.begin()->first, "mr::Canvas");
    EXPECT_EQ(twice.begin()->second.size(), 2u);
}

// The programs the build links, each as the folders whose code it can contain.
struct Program {
    std::string name;
    std::vector<std::string> folders;
};

// The first two programs are listed by hand; the others come from the folders found under tests
// and tools, so a new test folder is checked without an edit here.
std::vector<Program> Programs() {
    std::vector<Program> programs = {{"mazerally", {"src"}}, {"bench", {"src", "bench"}}};
    for (const char* parent : {"tests", "tools"}) {
        for (const SourceFile& f : ReadSources(MAZERALLY_SOURCE_DIR, {parent})) {
            // Keeps the path up to the slash after the parent: for "tests/art/PngFileTest.cpp" the
            // search starts at index 6, finds the slash at 9 and gives "tests/art".
            const std::string folder = f.path.substr(0, f.path.find('/', std::string(parent).size() + 1));
            // Compares with the last program added and no earlier one, which is enough while files
            // of one folder follow each other. The support folder is no program of its own, as it
            // is part of each program added below.
            if (folder == "tests/support" || (!programs.empty() && programs.back().folders.back() == folder)) continue;
            programs.push_back({folder, {"src", "tests/support", folder}});
        }
    }
    return programs;
}

TEST(UniqueTypeNames, EveryProgramDefinesEachTypeNameOnce) {
    for (const Program& program : Programs()) {
        auto twice = DuplicatedNames(ReadSources(MAZERALLY_SOURCE_DIR, program.folders));
        // A clash inside src/ is reported once, for the game program.
        std::erase_if(twice, [&](const auto& entry) {
            // An entry is dropped only if all its places are in src/. A name defined in both src/
            // and a test folder stays, because that clash exists in this program alone.
            return program.name != "mazerally" &&
                   std::all_of(entry.second.begin(), entry.second.end(),
                               [](const std::string& place) { return place.rfind("src/", 0) == 0; });
        });
        EXPECT_TRUE(twice.empty()) << program.name << ":\n" << Describe(twice);
    }
}

}  // namespace
}  // namespace mr::arch
