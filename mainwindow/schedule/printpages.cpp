#include "printpages.h"

#include <algorithm>
#include <cctype>

namespace {

// Where a heading's tag <h2>, <h3> or <h4> starts in html from `from` on; npos when none.
size_t NextHeading(const std::string& html, size_t from) {
    for (size_t at = html.find("<h", from); at != std::string::npos; at = html.find("<h", at + 1)) {
        if (at + 3 < html.size() && html[at + 2] >= '2' && html[at + 2] <= '4' &&
            html[at + 3] == '>') {
            return at;
        }
    }
    return std::string::npos;
}

// Whether a block is a heading and nothing more.
bool OnlyHeading(const std::string& block) {
    const size_t close = block.find("</h");
    if (NextHeading(block, 0) != 0 || close == std::string::npos) {
        return false;
    }
    const size_t end = block.find('>', close);
    return end == std::string::npos ||
           std::all_of(block.begin() + static_cast<std::ptrdiff_t>(end) + 1, block.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

class Paginator {
public:
    explicit Paginator(const PageLayout& layout) : layout_(layout) {}

    void AddBlock(const std::string& block) {
        if (layout_.height(PageHtml(body_ + block)) <= layout_.bodyHeight) {
            body_ += block;
            return;
        }
        if (!body_.empty()) {
            Flush();
            AddBlock(block);
            return;
        }
        const std::string html = PageHtml(block);
        const std::vector<int> breaks = layout_.breaks(html);
        for (size_t band = 0; band + 1 < breaks.size(); ++band) {
            pages_.push_back({html, breaks[band], breaks[band + 1]});
        }
    }

    void AddTable(const DocumentTable& table) {
        const size_t count = table.rows.size();
        if (count == 0) {
            if (!body_.empty() && !Fits(table, 0, 0, false)) {
                Flush();
            }
            body_ += HeadingHtml(table, false) + DocumentTableHtml(table, 0, 0);
            return;
        }
        size_t next = 0;
        bool continued = false;
        do {
            const size_t rows = RowsThatFit(table, next, continued);
            if (rows == 0) {
                Flush();
                continue;
            }
            body_ += HeadingHtml(table, continued) + DocumentTableHtml(table, next, next + rows);
            next += rows;
            continued = true;
            if (next < count) {
                Flush();
            }
        } while (next < count);
    }

    std::vector<PrintPage> Pages() {
        if (!body_.empty() || pages_.empty()) {
            Flush();
        }
        return std::move(pages_);
    }

private:
    bool Fits(const DocumentTable& table, size_t from, size_t rows, bool continued) const {
        const std::string page = PageHtml(body_ + HeadingHtml(table, continued) +
                                          DocumentTableHtml(table, from, from + rows));
        return layout_.height(page) <= layout_.bodyHeight;
    }

    // How many of the table's rows from `from` on (at least one left) go on this page under
    // its heading: the most that fit, found by doubling and then halving (the height grows
    // with the rows). 0 when fewer than MinRowsUnderHeading fit below what the page holds
    // already; on an empty page at least 1.
    size_t RowsThatFit(const DocumentTable& table, size_t from, bool continued) const {
        const size_t left = table.rows.size() - from;
        size_t fits = std::min(left, MinRowsUnderHeading);
        if (!Fits(table, from, fits, continued)) {
            if (!body_.empty()) {
                return 0;
            }
            do {
                --fits;
            } while (fits > 1 && !Fits(table, from, fits, continued));
            return std::max<size_t>(fits, 1);
        }
        size_t over = fits; // grows until it does not fit or passes the rows left
        while (over <= left && Fits(table, from, over, continued)) {
            fits = over;
            over = over * 2;
        }
        over = std::min(over, left + 1);
        while (over - fits > 1) {
            const size_t middle = fits + (over - fits) / 2;
            if (Fits(table, from, middle, continued)) {
                fits = middle;
            } else {
                over = middle;
            }
        }
        return fits;
    }

    void Flush() {
        pages_.push_back({PageHtml(body_), 0, 0});
        body_.clear();
    }

    const PageLayout& layout_;
    std::string body_; // the page being filled
    std::vector<PrintPage> pages_;
};

} // namespace

std::vector<std::string> LeadBlocks(const std::string& lead) {
    std::vector<std::string> blocks;
    std::string pending; // headings waiting for what they head
    size_t start = 0;
    while (start < lead.size()) {
        const size_t next = NextHeading(lead, start + 1);
        const size_t end = next == std::string::npos ? lead.size() : next;
        std::string block = pending + lead.substr(start, end - start);
        pending.clear();
        if (OnlyHeading(lead.substr(start, end - start)) && next != std::string::npos) {
            pending = std::move(block);
        } else {
            blocks.push_back(std::move(block));
        }
        start = end;
    }
    return blocks;
}

std::vector<PrintPage> PrintPages(const ScheduleDocument& document, const PageLayout& layout) {
    Paginator paginator(layout);
    for (const std::string& block : LeadBlocks(document.lead)) {
        paginator.AddBlock(block);
    }
    for (const DocumentTable& table : document.tables) {
        paginator.AddTable(table);
    }
    return paginator.Pages();
}
