#pragma once
// Turns an HTML page into plain text in one pass, without a document tree, keeping the shape
// that matters for reading tables: one line per table row, the cells of a short row on that line
// three blanks apart, blank lines around paragraphs and lists, numbered and bulleted items.
// The monthly download relies on that exact shape. Every text is Windows-1254 bytes.

#include <string>
#include <string_view>

namespace ms {

class IEventPump;

// Converts Html. If OutFile is not empty the text is also written there (created or truncated,
// text + CR LF); a failure to write is ignored and the text is still returned. A pump, when
// given, is asked to process pending window events every few milliseconds of a long conversion.
std::string HTML2Text(std::string_view html, const std::string& outFile = {},
                      IEventPump* pump = nullptr);

// The character a reference names, given the text between "&" and ";": "amp" → "&", "nbsp" →
// 0xA0, "#65" → "A", "Uuml" → 0xDC, "uuml" → 0xFC; "quot" and unknown names → empty text.
// Numbers above 255 are read as Unicode code points and give their Windows-1254 character, or
// the empty text where the code page has none; negative numbers give the empty text.
std::string DecodeEntity(std::string_view name);

// Text without any blank (code 32).
std::string RemoveSpaces(std::string_view text);

}  // namespace ms
