/*
 * Includes sys/stat.h and declares a name function over std::filesystem paths.
 */
#include <sys/stat.h>
std::string name(const std::filesystem::path& path);
