/*
 * Maps an errno value to a DOS error code with one switch. Only EIO depends on the writing flag:
 * it gives 101 when writing and 100 otherwise. Any value not listed gives 1000 plus the errno.
 */
#include "tv/DosErrors.h"

#include <cerrno>

Word DosErrorCode(int errnum, bool writing) {
  switch (errnum) {
  case 0:
    return 0;
  case ENOENT:
    return 2;
  case ENOTDIR:
  case ENAMETOOLONG:
  case ELOOP:
    return 3;
  case EMFILE:
  case ENFILE:
    return 4;
  case EACCES:
  case EPERM:
  case EROFS:
  case ETXTBSY:
  case EISDIR:
  case EEXIST:
  case EBUSY:
    return 5;
  case ENOMEM:
    return 8;
  case EXDEV:
    return 17;
  case EIO:
    return writing ? 101 : 100;
  case ENOSPC:
  case EDQUOT:
  case EFBIG:
    return 101;
  case EBADF:
    return 103;
  case ENXIO:
  case ENODEV:
  case ENOMEDIUM:
    return 152;
  default:
    return static_cast<Word>(1000 + errnum);
  }
}
