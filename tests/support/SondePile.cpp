// SPDX-License-Identifier: MIT
// Whether glibc's backtrace() walks, from a terminate handler, back through
// the frames of an exception that nothing catches to the function that threw
// it, on this target: succeeds if it sees that function.
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <exception>

extern "C" [[gnu::noinline, gnu::visibility("default")]] void sondeLance()
{
    throw 1;
}

namespace {

[[noreturn]] void terminer()
{
    std::array<void*, 64> adresses{};
    const int nombre = backtrace(adresses.data(), static_cast<int>(adresses.size()));
    for (int i = 0; i < nombre; ++i) {
        // The return address may lie past the end of a function that
        // ends in a call: one byte back is inside the call.
        // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): an address, not an array
        const char* retour = static_cast<const char*>(adresses.at(static_cast<unsigned>(i))) - 1;
        Dl_info symbole{};
        if (dladdr(retour, &symbole) != 0 && symbole.dli_sname != nullptr &&
            std::strcmp(symbole.dli_sname, "sondeLance") == 0) {
            std::_Exit(EXIT_SUCCESS);
        }
    }
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): the exception that escapes is the probe
int main()
{
    std::set_terminate(terminer);
    sondeLance();
}
