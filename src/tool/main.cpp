// vexlo-tool: the scriptable companion of the designer. Every subcommand
// goes through the same libraries as the designer itself.
#include <cstdio>
#include <cstring>

#include "tool/ToolCommand.h"

std::vector<ToolCommand> &toolCommands() {
  static std::vector<ToolCommand> commands;
  return commands;
}

static void usage() {
  std::fprintf(stderr, "usage: vexlo-tool COMMAND [ARGS]\ncommands:\n");
  for (const ToolCommand &c : toolCommands())
    std::fprintf(stderr, "  %-8s %s\n", c.name, c.summary);
}

int main(int argc, char **argv) {
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    usage();
    return argc < 2 ? 2 : 0;
  }
  for (const ToolCommand &c : toolCommands())
    if (std::strcmp(c.name, argv[1]) == 0) {
      // "--help" or "-h" alone asks for the command's usage, never for a
      // file of that name.
      if (argc == 3 && (std::strcmp(argv[2], "--help") == 0 || std::strcmp(argv[2], "-h") == 0)) {
        if (c.usage)
          std::fputs(c.usage, stdout);
        else
          std::printf("usage: vexlo-tool %s ...\n  %s\n", c.name, c.summary);
        return 0;
      }
      return c.run(std::vector<std::string>(argv + 2, argv + argc));
    }
  std::fprintf(stderr, "vexlo-tool: unknown command '%s'\n", argv[1]);
  usage();
  return 2;
}
