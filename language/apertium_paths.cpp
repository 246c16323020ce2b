/*
 * Reads a text dump of a transducer line by line, builds each section's arcs and final states, and
 * calls `visit` once for each accepting path of every acyclic section. WalkTransducerPaths adds
 * each arc line or final-state line to the current Section, using Grow so that the state tables
 * cover every state number it has seen. On each "--" line, and again at the end of the dump,
 * `finish` runs HasCycle first. It walks the section with WalkSection only when there is no cycle,
 * and then resets the section. Lines that match neither form are ignored.
 */
#include "language/apertium_paths.h"

#include <charconv>
#include <unordered_map>
#include <vector>

namespace velunia::language {
namespace {

// One transition; `in` and `out` have already gone through Symbol, so an epsilon side is an empty
// string.
struct Arc {
    std::uint32_t to;
    std::string in;
    std::string out;
};

// Both vectors are indexed by state number and are kept the same length by Grow.
struct Section {
    std::vector<std::vector<Arc>> arcs; // by source state
    std::vector<bool> final;
};

// Splits at every tab and keeps empty fields in the middle, but drops trailing empty fields:
// "1\t0.0\t" gives two fields and an empty line gives none.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(
            line.substr(start, tab == std::string_view::npos ? line.npos : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    while (!fields.empty() && fields.back().empty())
        fields.pop_back();
    return fields;
}

// Accepts only a decimal number that fills the whole field and is below 50,000,000, which bounds
// how far Grow resizes; "99999999999" overflows uint32 and fails.
bool ParseState(std::string_view s, std::uint32_t& state) {
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), state);
    return ec == std::errc() && p == s.data() + s.size() && state < 50'000'000;
}

// Grows both tables together so that `state` is a valid index in each; new states are not final.
void Grow(Section& s, std::uint32_t state) {
    if (state >= s.arcs.size()) {
        s.arcs.resize(state + 1);
        s.final.resize(state + 1, false);
    }
}

// Turns the dump's spellings of empty, space and tab into the text they stand for; any other
// symbol is kept as written.
std::string Symbol(std::string_view s) {
    if (s == "\xCE\xB5" || s == "@0@") return {}; // epsilon, as UTF-8 bytes
    if (s == "@_SPACE_@") return " ";
    if (s == "@_TAB_@") return "\t";
    return std::string(s);
}

// Colour 0 means unvisited, 1 means on the current path and 2 means finished. Reaching a colour-1
// state means an arc leads back into the path, and a self-loop such as "1 1" counts. Every state
// is tried as a root, so a cycle not reachable from state 0 still marks the section.
bool HasCycle(const Section& s) {
    // Iterative depth-first search with three colours.
    std::vector<std::uint8_t> colour(s.arcs.size(), 0);
    std::vector<std::pair<std::uint32_t, std::size_t>> stack;
    for (std::uint32_t root = 0; root < s.arcs.size(); ++root) {
        if (colour[root] != 0) continue;
        stack.push_back({root, 0});
        colour[root] = 1;
        while (!stack.empty()) {
            auto& [state, next] = stack.back();
            if (next < s.arcs[state].size()) {
                const std::uint32_t to = s.arcs[state][next++].to;
                if (colour[to] == 1) return true;
                if (colour[to] == 0) {
                    colour[to] = 1;
                    stack.push_back({to, 0});
                }
            } else {
                colour[state] = 2;
                stack.pop_back();
            }
        }
    }
    return false;
}

// Walks paths rather than states, so a state reached by two paths is explored twice, and each
// final state reached gives one `visit`. This needs an acyclic section, which `finish` ensures by
// checking HasCycle first.
void WalkSection(const Section& s,
                 const std::function<void(const std::string&, const std::string&)>& visit) {
    if (s.arcs.empty()) return;
    struct Frame {
        std::uint32_t state;
        std::size_t next;
        std::size_t inLength;
        std::size_t outLength;
    };
    std::string in, out;
    std::vector<Frame> stack{{0, 0, 0, 0}};
    // The empty path counts when state 0 itself is final.
    if (s.final[0]) visit(in, out);
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.next >= s.arcs[f.state].size()) {
            stack.pop_back();
            continue;
        }
        const Arc& arc = s.arcs[f.state][f.next++];
        // Restore the texts to this frame's depth, then extend them.
        in.resize(f.inLength);
        // `in` and `out` still hold the last path extended, so they are cut back to this frame's
        // lengths first. For example, after "d","a","<adv>", the "ă" arc from state 1 cuts `in`
        // back to "d".
        out.resize(f.outLength);
        in += arc.in;
        out += arc.out;
        if (s.final[arc.to]) visit(in, out);
        // A frame is pushed even for a state with no arcs; it is popped on the next pass.
        stack.push_back({arc.to, 0, in.size(), out.size()});
    }
}

} // namespace

int WalkTransducerPaths(std::string_view dump,
                        const std::function<void(const std::string&, const std::string&)>& visit) {
    int skipped = 0;
    Section section;
    // An empty section, as between two "--" lines, has no arcs: HasCycle returns false and
    // WalkSection returns at once, so it is neither visited nor counted.
    auto finish = [&] {
        if (HasCycle(section))
            ++skipped;
        else
            WalkSection(section, visit);
        section = Section{};
    };
    std::size_t start = 0;
    while (start < dump.size()) {
        std::size_t end = dump.find('\n', start);
        if (end == std::string_view::npos) end = dump.size();
        const std::string_view line = dump.substr(start, end - start);
        // Skips the newline; a trailing newline ends the loop without producing an extra empty
        // line.
        start = end + 1;
        if (line.substr(0, 2) == "--") {
            finish();
            continue;
        }
        const std::vector<std::string_view> f = SplitTabs(line);
        std::uint32_t from = 0, to = 0;
        // An arc needs at least four fields, and only the first four are read, so a weight is
        // optional. A final-state line has one or two fields. "0\tx\ta\ta" fails both tests and is
        // dropped.
        if (f.size() >= 4 && ParseState(f[0], from) && ParseState(f[1], to)) {
            // Grows to the larger state so that `arcs[to]` and `final[to]` exist when the walk
            // reaches `to`.
            Grow(section, std::max(from, to));
            section.arcs[from].push_back({to, Symbol(f[2]), Symbol(f[3])});
        } else if (!f.empty() && f.size() <= 2 && ParseState(f[0], from)) {
            Grow(section, from);
            section.final[from] = true;
        }
    }
    finish();
    return skipped;
}

} // namespace velunia::language
