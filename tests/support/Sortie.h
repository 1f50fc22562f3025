#ifndef TESTS_SORTIE_H
#define TESTS_SORTIE_H

#include <iostream>
#include <sstream>
#include <string>

// Captures what is written to std::cout for as long as it lives.
class SortieCapturee {
public:
    SortieCapturee() : ancien(std::cout.rdbuf(tampon.rdbuf())) {}
    ~SortieCapturee() { std::cout.rdbuf(ancien); }
    SortieCapturee(const SortieCapturee&) = delete;
    SortieCapturee& operator=(const SortieCapturee&) = delete;
    SortieCapturee(SortieCapturee&&) = delete;
    SortieCapturee& operator=(SortieCapturee&&) = delete;

    // What was written since the last call.
    std::string lire()
    {
        std::string texte = tampon.str();
        tampon.str("");
        return texte;
    }

private:
    std::ostringstream tampon;
    std::streambuf* ancien;
};

#endif
