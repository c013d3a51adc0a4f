#pragma once

#include <string>
#include <vector>

// The lines of a markup read-me: a page colour, headings, blank lines, bold, coloured text and
// entities among lines of plain words, about 60 characters a line.
std::vector<std::string> ReadMeLines(int count);

// A file the benchmark opens, and how to write it.
struct BenchFile {
    const char* name;
    void (*generate)(const std::string& path);
};

// From a 1,000-line read-me to 100 MB of plain and markup text of about 80 characters a line,
// one line of 50 MB and one markup line of 1 MB of entities and tags; with large, 500 MB too.
std::vector<BenchFile> BenchFiles(bool large);
