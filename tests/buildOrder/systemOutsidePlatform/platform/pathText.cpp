#include <filesystem>
#include <windows.h>
