#include <dirent.h>
#include <io.h>
#include <direct.h>
#include <vector>
