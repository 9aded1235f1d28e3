// Keeps a library non-empty while its folders are still being filled.
namespace vexlo {
int coreAnchor = 0;
}
