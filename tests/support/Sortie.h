// SPDX-License-Identifier: MIT
#ifndef TESTS_SORTIE_H
#define TESTS_SORTIE_H

#include <cstddef>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

// Captures what is written to std::cout for as long as it lives, and where
// in it each flush fell.
class SortieCapturee : private std::stringbuf {
public:
    SortieCapturee() : ancien(std::cout.rdbuf(this)) {}
    ~SortieCapturee() override { std::cout.rdbuf(ancien); }
    SortieCapturee(const SortieCapturee&) = delete;
    SortieCapturee& operator=(const SortieCapturee&) = delete;
    SortieCapturee(SortieCapturee&&) = delete;
    SortieCapturee& operator=(SortieCapturee&&) = delete;

    // What was written since the last call.
    std::string lire()
    {
        std::string texte = str();
        str("");
        flushsLus.swap(vidages);
        vidages.clear();
        return texte;
    }

    // How much of the text last returned by lire() had been written at each
    // flush.
    const std::vector<std::size_t>& flushs() const { return flushsLus; }

    // Where a text written one flushed line at a time has its flushes: after
    // each line feed.
    static std::vector<std::size_t> finsDeLigne(const std::string& texte)
    {
        std::vector<std::size_t> fins;
        for (std::size_t i = 0; i < texte.size(); ++i) {
            if (texte[i] == '\n') {
                fins.push_back(i + 1);
            }
        }
        return fins;
    }

private:
    int sync() override
    {
        vidages.push_back(static_cast<std::size_t>(pptr() - pbase()));
        return 0;
    }

    std::streambuf* ancien;
    std::vector<std::size_t> vidages;
    std::vector<std::size_t> flushsLus;
};

#endif
