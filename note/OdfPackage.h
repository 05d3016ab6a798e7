// The page of an ODF text package: what Qt's ODF writer leaves out (page size, margins, header).
#pragma once

#include <string>
#include <string_view>

namespace tarnelo::note {

// The styles.xml of the note's pages: A4 portrait, the text field 25 mm from the left edge,
// 10 mm from the right, 20 mm from the top and the bottom, the page number in the header at
// the upper right.
std::string PageStylesXml();

// The package `odt` (as Qt's ODF writer makes it: mimetype, manifest, content.xml) with the page
// styles added and listed in the manifest, and every font of content.xml named `fontFamily`
// (Qt's writer names the platform's fallback family); the mimetype stays the first entry, stored.
// Throws std::runtime_error (a message for the user) when the package cannot be read or made.
std::string WithPageStyle(std::string_view odt, std::string_view fontFamily);

}  // namespace tarnelo::note
