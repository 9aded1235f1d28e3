// vexlo-tool: the scriptable companion of the designer.
#include <cstdio>
#include <cstring>

int main(int argc, char **argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: vexlo-tool COMMAND [ARGS]\n");
    return 2;
  }
  std::fprintf(stderr, "vexlo-tool: unknown command '%s'\n", argv[1]);
  return 2;
}
