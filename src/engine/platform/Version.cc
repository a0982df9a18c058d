// Keeps every layer library non-empty while its folder is still being filled.
namespace mazerally { const char* BuildName() { return "Maze Rally"; } }
