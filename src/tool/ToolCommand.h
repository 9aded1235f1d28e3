#pragma once
// vexlo-tool subcommands register themselves here; each lives in its own
// source file in this folder, so adding one touches no other file.
#include <string>
#include <vector>

struct ToolCommand {
  const char *name;                                 // first word on the command line, e.g. "res"
  const char *summary;                              // one line for the usage text
  int (*run)(const std::vector<std::string> &args); // args after the name; returns the exit code
  // The full usage text, printed for "COMMAND --help" (or "-h") as the only
  // argument and when the arguments are wrong; without one the summary.
  const char *usage = nullptr;
};

std::vector<ToolCommand> &toolCommands();

struct ToolCommandRegistrar {
  explicit ToolCommandRegistrar(ToolCommand cmd) { toolCommands().push_back(cmd); }
};
