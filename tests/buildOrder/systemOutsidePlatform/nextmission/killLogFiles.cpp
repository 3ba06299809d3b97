// Renames the log two ways and opens a path with _wfopen.
rename(log, evaluated);
::rename(log.c_str(), evaluated.c_str());
FILE* wide = _wfopen(path, L"rb");
