// An item of a list the user picks from: a stable key and the text shown.
//
// Design files write the key. Reading takes the key, the text, the text of earlier versions and
// any of them typed with look-alike characters (a Latin "C" for the Cyrillic "С", the digit 0 for
// the letter "О", another apostrophe), in another case or with other blanks.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarnelo::calc {

struct ListItem {
    std::string_view key;     // ASCII, never changes once a file holds it
    std::string_view text;    // as the window, the report and the drawing show it
    std::string_view former = {};  // the text of earlier versions, where it was spelt otherwise
};

// The text with look-alike characters folded to one form: Latin letters that look Cyrillic to
// their Cyrillic twins, the digit 0 to "о", every apostrophe to "'", lower case, blanks at the
// ends dropped and runs of blanks inside made one space. Two texts a reader cannot tell apart
// fold to the same string.
std::string FoldLookAlikes(std::string_view text);

// The item a given text names by key, text or former text, look-alikes folded.
std::optional<ListItem> FindListItem(std::span<const ListItem> items, std::string_view given);

}  // namespace tarnelo::calc
