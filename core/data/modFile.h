#pragma once
// Whole-file helpers. None of them throws; failures come back as values.

#include <string>
#include <string_view>

namespace ms {

// True if Path names an existing file or folder.
bool FileExists(const std::string& path);

// The whole content, every byte one character; on failure the empty text, with the error
// number (errno) in errOut.
std::string ReadTextFile(const std::string& path, int& errOut);
std::string ReadTextFile(const std::string& path);

// Replaces Path with Text + CR LF; 0 on success, else the error number. The old file stays
// as it was when the write fails.
int WriteTextFile(const std::string& path, std::string_view text);

// Appends Text + CR LF, creating the file; failures are ignored.
void AppendTextFile(const std::string& path, std::string_view text);

// Writes `bytes` to a new file beside `path`, flushes it to disk and renames it over `path`,
// so that a reader sees either the old file or the new one, never a mixture or nothing.
// 0 on success, else the error number; on failure the old file is untouched.
int WriteFileAtomic(const std::string& path, std::string_view bytes);

}  // namespace ms
