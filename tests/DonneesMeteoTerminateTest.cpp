// SPDX-License-Identifier: MIT
// An exception that nothing catches must reach std::terminate with the
// observer that threw still on the stack, so that a core dump or a terminate
// handler shows where it came from. No test framework here: one would catch
// the exception itself.
#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "DonneesMeteo.h"
#include "Observateur.h"

namespace {

// Set if unwinding leaves the frame of the observer that threw.
bool cadreQuitte = false;

struct Cadre {
    Cadre() = default;
    Cadre(const Cadre&) = delete;
    Cadre& operator=(const Cadre&) = delete;
    ~Cadre() { cadreQuitte = true; }
};

struct Panne {};

// Writes the stack as glibc sees it, and succeeds only if the observer's
// frame is still there, by name and not unwound.
[[noreturn]] void terminer()
{
    std::array<void*, 64> adresses{};
    const int nombre = backtrace(adresses.data(), static_cast<int>(adresses.size()));
    backtrace_symbols_fd(adresses.data(), nombre, STDERR_FILENO);
    bool nomme = false;
    for (std::size_t i = 0; i < static_cast<std::size_t>(nombre); ++i) {
        Dl_info symbole{};
        nomme = nomme || (dladdr(adresses.at(i), &symbole) != 0 && symbole.dli_sname != nullptr &&
                          std::strstr(symbole.dli_sname, "Lanceur10actualiser") != nullptr);
    }
    std::_Exit(nomme && !cadreQuitte ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace

// Outside the anonymous namespace, so that the program's exported symbols
// name it in the stack.
class Lanceur final : public Observateur {
public:
    void actualiser(double /*temperature*/, double /*humidite*/, double /*pression*/) override
    {
        const Cadre cadre;
        throw Panne{};
    }
};

int main()
{
    std::set_terminate(terminer);
    DonneesMeteo donneesMeteo;
    Lanceur lanceur;
    donneesMeteo.enregistrerObservateur(&lanceur);
    donneesMeteo.setTemperature(1.0);
    return EXIT_FAILURE;  // not reached: the exception ends the process
}
