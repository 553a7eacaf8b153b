// The printed document cut into pages: every page that holds rows of a table starts them
// with the table's header row, every row is printed once and in order, no page is taller
// than the body, and a lead taller than a page goes in bands.
//
// The layout is a stand-in whose heights are counted by hand: 20 px a heading (h2, h3, h4),
// 10 px a table row (header rows included, "<tr>"), 5 px a table's frame ("<table"), and for
// a lead with a paragraph 1 px a character of it from "<body>" on; the body is 100 px high.
#include "printpages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

int StandInHeight(const std::string& html) {
    int plain = 0;
    const size_t body = html.find("<body>");
    const size_t end = html.find("<h3>");
    if (body != std::string::npos && html.find("<p>") != std::string::npos) {
        plain = static_cast<int>(std::min(end, html.size()) - body);
    }
    return 20 * (Count(html, "<h2>") + Count(html, "<h3>") + Count(html, "<h4>")) +
           10 * Count(html, "<tr>") + 5 * Count(html, "<table") + plain;
}

PageLayout StandIn() {
    PageLayout layout;
    layout.bodyHeight = 100;
    layout.height = StandInHeight;
    layout.breaks = [](const std::string& html) {
        std::vector<int> breaks;
        const int height = StandInHeight(html);
        for (int top = 0; top < height; top += 100) {
            breaks.push_back(top);
        }
        breaks.push_back(height);
        return breaks;
    };
    return layout;
}

DocumentTable Table(const std::string& title, int rows) {
    DocumentTable table{title, "<tr><th>Month</th><th>Balance</th></tr>\n", {}};
    for (int row = 1; row <= rows; ++row) {
        table.rows.push_back("<tr><td>" + std::to_string(row) + "</td></tr>\n");
    }
    return table;
}

// The row numbers on a page, in order.
std::vector<int> RowsOn(const std::string& html) {
    std::vector<int> rows;
    for (size_t at = html.find("<td>"); at != std::string::npos; at = html.find("<td>", at + 1)) {
        rows.push_back(std::stoi(html.substr(at + 4)));
    }
    return rows;
}

// Every table on every page opens with its header row; every row is there once, in order;
// no page is taller than the body.
void ExpectWhole(const std::vector<PrintPage>& pages, const std::vector<int>& tableSizes,
                 int bodyHeight = 100) {
    std::vector<int> printed;
    for (size_t page = 0; page < pages.size(); ++page) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        const std::string& html = pages[page].html;
        EXPECT_EQ(Count(html, "<table border"),
                  Count(html, "<table border=\"1\" cellspacing=\"0\" "
                              "cellpadding=\"2\" width=\"100%\">\n<tr><th>"));
        if (pages[page].bottom == 0) {
            EXPECT_LE(StandInHeight(html), bodyHeight);
        }
        const std::vector<int> rows = RowsOn(html);
        printed.insert(printed.end(), rows.begin(), rows.end());
    }
    std::vector<int> all;
    for (const int size : tableSizes) {
        for (int row = 1; row <= size; ++row) {
            all.push_back(row);
        }
    }
    EXPECT_EQ(all, printed);
}

TEST(PrintPages, EachPageOfATableStartsWithItsHeaderRow) {
    // A lead of 20 (its heading): the yearly table's heading, frame and header row take 35,
    // so 4 rows fit under it on page 1 (25 + 35 + 40 = 100); the last one goes on page 2
    // under "(continued)" with the monthly heading and 3 rows (20 + 5 + 10 + 10 +
    // 20 + 5 + 10 + 30 = 110 is too tall: 2 rows, fewer than 3, so the monthly table starts
    // on page 3); then 6 rows a page (20 + 5 + 10 + 60 = 95).
    const ScheduleDocument document{"<h2>Amortization Schedule</h2>\n",
                                    {Table("Yearly schedule", 5), Table("Monthly schedule", 14)}};
    const std::vector<PrintPage> pages = PrintPages(document, StandIn());
    ExpectWhole(pages, {5, 14});
    ASSERT_EQ(5u, pages.size());
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), RowsOn(pages[0].html));
    EXPECT_EQ((std::vector<int>{5}), RowsOn(pages[1].html));
    EXPECT_NE(std::string::npos, pages[1].html.find("<h3>Yearly schedule (continued)</h3>"));
    EXPECT_EQ(std::string::npos, pages[1].html.find("Monthly"));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6}), RowsOn(pages[2].html));
    EXPECT_NE(std::string::npos, pages[2].html.find("<h3>Monthly schedule</h3>"));
    EXPECT_EQ((std::vector<int>{7, 8, 9, 10, 11, 12}), RowsOn(pages[3].html));
    EXPECT_EQ((std::vector<int>{13, 14}), RowsOn(pages[4].html));
    EXPECT_NE(std::string::npos, pages[4].html.find("<h3>Monthly schedule (continued)</h3>"));
}

TEST(PrintPages, ALeadTallerThanAPageGoesInBands) {
    // A lead of 20 (heading) and a paragraph counted by its characters: between 200 and
    // 300 px, so three bands of 100 px at most; the table starts on a page of its own.
    const std::string lead = "<h2>Amortization Schedule</h2>\n<p>" + std::string(200, 'x') + "</p>";
    const ScheduleDocument document{lead, {Table("Monthly schedule", 2)}};
    const std::vector<PrintPage> pages = PrintPages(document, StandIn());
    const int leadHeight = StandInHeight(PageHtml(lead));
    ASSERT_GT(leadHeight, 200);
    ASSERT_LE(leadHeight, 300);
    ASSERT_EQ(4u, pages.size());
    EXPECT_EQ(0, pages[0].top);
    EXPECT_EQ(100, pages[0].bottom);
    EXPECT_EQ(100, pages[1].top);
    EXPECT_EQ(200, pages[2].top);
    EXPECT_EQ(leadHeight, pages[2].bottom);
    EXPECT_EQ(0, pages[3].bottom);
    ExpectWhole(pages, {2});
}

TEST(PrintPages, APageTooShortForTheLeastRowsStillPrintsOneRowAPage) {
    PageLayout layout = StandIn();
    layout.bodyHeight = 40; // heading, frame and header row (35) and no full row
    const ScheduleDocument document{"", {Table("Monthly schedule", 3)}};
    const std::vector<PrintPage> pages = PrintPages(document, layout);
    ASSERT_EQ(3u, pages.size());
    ExpectWhole(pages, {3});
}

TEST(PrintPages, AnEmptyDocumentIsOnePage) {
    EXPECT_EQ(1u, PrintPages({}, StandIn()).size());
    const std::vector<PrintPage> pages =
        PrintPages({"", {Table("Monthly schedule", 0)}}, StandIn());
    ASSERT_EQ(1u, pages.size());
    EXPECT_NE(std::string::npos, pages[0].html.find("<tr><th>Month</th>"));
}

// A page in short: "band top-bottom" when it shows a band of its text, then its headings'
// texts in brackets and its tables' row numbers, in order: "[Monthly schedule] 1 2".
std::string Outline(const PrintPage& page) {
    std::string outline;
    if (page.bottom != 0) {
        outline = "band " + std::to_string(page.top) + "-" + std::to_string(page.bottom);
    }
    const std::string& html = page.html;
    for (size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        std::string part;
        if (html.compare(at, 3, "<h2") == 0 || html.compare(at, 3, "<h3") == 0 ||
            html.compare(at, 3, "<h4") == 0) {
            const size_t text = at + 4;
            part = "[" + html.substr(text, html.find("</h", text) - text) + "]";
        } else if (html.compare(at, 4, "<td>") == 0) {
            part = std::to_string(std::stoi(html.substr(at + 4)));
        }
        if (!part.empty()) {
            outline += (outline.empty() ? "" : " ") + part;
        }
    }
    return outline;
}

// A block of the lead: its heading and a table of `rows` lines (their cells aligned, so
// that they are not taken for a schedule's rows), 20 + 5 + 10 a row high.
std::string Block(const std::string& heading, int rows) {
    std::string html = heading + "\n<table cellpadding=\"2\">\n";
    for (int row = 0; row < rows; ++row) {
        html += "<tr><td align=\"right\">figure</td></tr>\n";
    }
    return html + "</table>\n";
}

struct PagesCase {
    const char* name;
    int bodyHeight;
    std::string lead;
    std::vector<int> tableRows;     // tables "Table 1", "Table 2"... of so many rows
    std::vector<std::string> pages; // Outline of each page
};

class PrintPagesCases : public testing::TestWithParam<PagesCase> {};

TEST_P(PrintPagesCases, PagesHoldWholeBlocksAndAsManyRowsAsFit) {
    const PagesCase& test = GetParam();
    ScheduleDocument document{test.lead, {}};
    for (size_t table = 0; table < test.tableRows.size(); ++table) {
        document.tables.push_back(
            Table("Table " + std::to_string(table + 1), test.tableRows[table]));
    }
    PageLayout layout = StandIn();
    layout.bodyHeight = test.bodyHeight;
    const std::vector<PrintPage> pages = PrintPages(document, layout);
    std::vector<std::string> outlines;
    for (const PrintPage& page : pages) {
        outlines.push_back(Outline(page));
    }
    EXPECT_EQ(test.pages, outlines);
    ExpectWhole(pages, test.tableRows, test.bodyHeight);
}

// The heights by hand, as the stand-in counts them (heading 20, frame 5, row 10).
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintPagesCases,
    testing::Values(
        // The summary (20 + 5 + 3 x 10 = 55), then the costs' heading with its first
        // section (20 + 20 + 5 + 20 = 65: 120 with the summary, the next page), then the
        // insurance's section (20 + 5 + 30 = 55: 120 again, the next page): no block cut.
        // The table's heading, frame, header row and 2 rows (55) do not fit under it.
        PagesCase{"EachBlockOfTheLeadOnOnePage",
                  100,
                  Block("<h2>Amortization Schedule</h2>", 3) + "<h3>Costs of the loan</h3>\n" +
                      Block("<h4>The loan</h4>", 2) + Block("<h4>Mortgage insurance</h4>", 3),
                  {2},
                  {"[Amortization Schedule]", "[Costs of the loan] [The loan]",
                   "[Mortgage insurance]", "[Table 1] 1 2"}},
        // A lead of 20 + 5 + 7 x 10 = 95 on a body of 95: one page, not a band of one.
        PagesCase{"ALeadAsTallAsThePageIsAPage",
                  95,
                  Block("<h2>Amortization Schedule</h2>", 7),
                  {1},
                  {"[Amortization Schedule]", "[Table 1] 1"}},
        // A block taller than the page after one that fits: bands of its own, 20 + 5 +
        // 12 x 10 = 145 in bands of 100; the table under the last band would be cut.
        PagesCase{
            "ABlockTallerThanAPageInBandsOfItsOwn",
            100,
            Block("<h2>Amortization Schedule</h2>", 1) + Block("<h3>Plan</h3>", 12),
            {1},
            {"[Amortization Schedule]", "band 0-100 [Plan]", "band 100-145 [Plan]", "[Table 1] 1"}},
        // Heading, frame and header row 35: 6 rows fill 95 exactly, 7 rows 105.
        PagesCase{"SixRowsFillAPageOf95", 95, "", {6}, {"[Table 1] 1 2 3 4 5 6"}},
        PagesCase{"SevenRowsFillAPageOf105", 105, "", {7}, {"[Table 1] 1 2 3 4 5 6 7"}},
        PagesCase{"ThirteenRowsOnPagesOf95",
                  95,
                  "",
                  {13},
                  {"[Table 1] 1 2 3 4 5 6", "[Table 1 (continued)] 7 8 9 10 11 12",
                   "[Table 1 (continued)] 13"}},
        // Two tables on one page: 35 + 10 and 35 + 20 make 100.
        PagesCase{"TwoTablesThatFitShareAPage", 100, "", {1, 2}, {"[Table 1] 1 [Table 2] 1 2"}}),
    [](const testing::TestParamInfo<PagesCase>& info) { return std::string(info.param.name); });

} // namespace
