// The printed document cut into pages so that each page that holds rows of a table starts
// them with the table's header row: the toolkit's HTML printout breaks a long table between
// rows but prints its header row once only.
//
// No window code: the printout measures the HTML for it with the printer's own layout, the
// tests with a stand-in.
#pragma once

#include "schedulehtml.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// One printed page: a whole HTML text, and the band of it that the page shows, in the
// layout's pixels from its top (bottom 0: all of it; the page then holds the whole text).
struct PrintPage {
    std::string html;
    int top = 0;
    int bottom = 0;
};

// How the printout lays HTML out on the page's body: the height of a text, and the page
// breaks of a text taller than the body (the tops of its bands, the first 0, then the end).
struct PageLayout {
    int bodyHeight = 0;
    std::function<int(const std::string& html)> height;
    std::function<std::vector<int>(const std::string& html)> breaks;
};

// The fewest rows of a table printed under its heading at the foot of a page: fewer, and
// the table starts on the next page.
constexpr size_t MinRowsUnderHeading = 3;

// The lead's blocks: each heading (h2, h3, h4) and what follows it up to the next heading,
// a heading with nothing under it joined to the block after it; text before the first
// heading is a block of its own. Joined again they are the lead.
std::vector<std::string> LeadBlocks(const std::string& lead);

// The document's pages: the lead's blocks first, each whole on one page (the next page
// when it does not fit under the blocks before it; in bands on pages of its own only when
// it is taller than a page), then each table's heading and as many rows under its header
// row as the page holds, the rest on the next pages under "(continued)" headings. At least
// one page; a row taller than a whole page is printed on a page of its own.
std::vector<PrintPage> PrintPages(const ScheduleDocument& document, const PageLayout& layout);
