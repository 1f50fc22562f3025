// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>
#include <streambuf>
#include <string>
#include <vector>

#include "AffichageConditions.h"
#include "AffichageStatistiques.h"
#include "DonneesMeteo.h"
#include "support/Allocations.h"

namespace {

// What the displays write to std::cout.
const std::string sortieAttendue = "T=10;  H=70;  P=70\n"
                                   "T=20;  H=70;  P=70\n"
                                   "Statistiques :\n"
                                   " T=20;  T max=20;  T min=10;  T moy=15\n"
                                   " H=70;  H max=70;  H min=70;  H moy=70\n"
                                   " P=70;  P max=70;  P min=70;  P moy=70\n";

// What the program's standard output carries: the same lines as the
// platform's text stream ends them, a carriage return before each line feed
// on Windows.
std::string enTexte(const std::string& lignes)
{
#ifdef _WIN32
    std::string texte;
    for (const char c : lignes) {
        if (c == '\n') {
            texte += '\r';
        }
        texte += c;
    }
    return texte;
#else
    return lignes;
#endif
}

#ifdef _WIN32
const std::size_t tailleAttendue = 176;
#else
const std::size_t tailleAttendue = 170;
#endif

struct Execution {
    std::string sortie;
    std::string erreurs;
    int statut = -1;  // exit status, or -1 if the program did not exit
};

enum class Entree { Vide, Fermee };
enum class Sortie { Tube, Pleine, Fermee, Limitee };

#ifdef _WIN32

std::string lireTout(HANDLE tube)
{
    std::string texte;
    std::array<char, 4096> tampon{};
    DWORD lus = 0;
    while (ReadFile(tube, tampon.data(), static_cast<DWORD>(tampon.size()), &lus, nullptr) != 0 &&
           lus > 0) {
        texte.append(tampon.data(), lus);
    }
    CloseHandle(tube);
    return texte;
}

// Runs the demonstration with the given arguments, as a Windows program
// starts another: its standard output goes to a pipe or nowhere; its
// standard input is the null device, or none. A path of the build machine's
// (under wine) is on wine's drive Z:.
Execution lancer(const std::vector<std::string>& arguments, Entree entree = Entree::Vide,
                 Sortie vers = Sortie::Tube)
{
    std::string programme = STATION_DEMO;
    if (programme.front() == '/') {
        programme.insert(0, "Z:");
    }
    std::string ligne = "\"" + programme + "\"";
    for (const std::string& argument : arguments) {
        ligne += " \"" + argument + "\"";
    }
    SECURITY_ATTRIBUTES heritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    // Each pipe's end that this process reads, and the end the program writes.
    HANDLE sortieLue = nullptr;
    HANDLE sortieEcrite = nullptr;
    HANDLE erreursLues = nullptr;
    HANDLE erreursEcrites = nullptr;
    if (CreatePipe(&sortieLue, &sortieEcrite, &heritable, 0) == 0 ||
        CreatePipe(&erreursLues, &erreursEcrites, &heritable, 0) == 0) {
        ADD_FAILURE() << "CreatePipe";
        return {};
    }
    SetHandleInformation(sortieLue, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(erreursLues, HANDLE_FLAG_INHERIT, 0);
    HANDLE nul = CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &heritable,
                             OPEN_EXISTING, 0, nullptr);
    STARTUPINFOA demarrage{};
    demarrage.cb = sizeof(demarrage);
    demarrage.dwFlags = STARTF_USESTDHANDLES;
    demarrage.hStdInput = entree == Entree::Fermee ? nullptr : nul;
    demarrage.hStdOutput = vers == Sortie::Tube ? sortieEcrite : nullptr;
    demarrage.hStdError = erreursEcrites;
    PROCESS_INFORMATION processus{};
    const BOOL lance = CreateProcessA(programme.c_str(), ligne.data(), nullptr, nullptr, TRUE, 0,
                                      nullptr, nullptr, &demarrage, &processus);
    CloseHandle(sortieEcrite);
    CloseHandle(erreursEcrites);
    CloseHandle(nul);
    Execution execution;
    if (lance == 0) {
        ADD_FAILURE() << "CreateProcess " << programme << ": error " << GetLastError();
        CloseHandle(sortieLue);
        CloseHandle(erreursLues);
        return execution;
    }
    // One after the other: the program writes less to either than a pipe
    // holds.
    execution.sortie = lireTout(sortieLue);
    execution.erreurs = lireTout(erreursLues);
    WaitForSingleObject(processus.hProcess, INFINITE);
    DWORD statut = 0;
    GetExitCodeProcess(processus.hProcess, &statut);
    execution.statut = static_cast<int>(statut);
    CloseHandle(processus.hThread);
    CloseHandle(processus.hProcess);
    return execution;
}

#else

// The file size that a run whose output goes to a file may reach: the writes
// fail within the statistics block (which starts at byte 38), past its
// first line.
constexpr rlim_t tailleLimite = 100;

std::string lireTout(int descripteur)
{
    std::string texte;
    std::array<char, 4096> tampon{};
    ssize_t lus = 0;
    while ((lus = read(descripteur, tampon.data(), tampon.size())) > 0) {
        texte.append(tampon.data(), static_cast<std::size_t>(lus));
    }
    close(descripteur);
    return texte;
}

// Runs the demonstration with the given arguments; its standard output goes
// to a pipe, to a full device, nowhere, or to a file that may not grow past
// tailleLimite bytes (what it holds is then the output read).
Execution lancer(std::vector<std::string> arguments, Entree entree = Entree::Vide,
                 Sortie vers = Sortie::Tube)
{
    // The demonstration never destroys its three objects, by design; built
    // with the sanitizers, it would be reported for them at exit.
    const char* options = std::getenv("ASAN_OPTIONS");
    const std::string sansFuites =
        (options == nullptr ? std::string() : std::string(options) + ":") + "detect_leaks=0";
    setenv("ASAN_OPTIONS", sansFuites.c_str(), 1);

    std::array<int, 2> sortie{};
    std::array<int, 2> erreurs{};
    if (pipe(sortie.data()) != 0 || pipe(erreurs.data()) != 0) {
        ADD_FAILURE() << "pipe";
        return {};
    }
    // Made before the fork, so that the parent reads back what the child wrote.
    std::FILE* fichier = vers == Sortie::Limitee ? std::tmpfile() : nullptr;
    if (vers == Sortie::Limitee && fichier == nullptr) {
        ADD_FAILURE() << "tmpfile";
        return {};
    }
    // Through the build's emulator, if it has one: the test itself runs under
    // it, and it does not follow an exec into another program.
    const std::vector<std::string> emulateur{STATION_EMULATEUR};
    arguments.insert(arguments.begin(), STATION_DEMO);
    arguments.insert(arguments.begin(), emulateur.begin(), emulateur.end());
    std::vector<char*> argv(arguments.size() + 1, nullptr);
    std::transform(arguments.begin(), arguments.end(), argv.begin(),
                   [](std::string& argument) { return argument.data(); });

    const pid_t enfant = fork();
    if (enfant == 0) {
        if (entree == Entree::Fermee) {
            close(STDIN_FILENO);
        } else {
            dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
        }
        if (vers == Sortie::Tube) {
            dup2(sortie[1], STDOUT_FILENO);
        } else if (vers == Sortie::Pleine) {
            dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
        } else if (vers == Sortie::Limitee) {
            // A write past the limit then fails with EFBIG instead of
            // killing the process; both settings hold across exec.
            const rlimit limite{tailleLimite, tailleLimite};
            setrlimit(RLIMIT_FSIZE, &limite);
            std::signal(SIGXFSZ, SIG_IGN);
            dup2(fileno(fichier), STDOUT_FILENO);
        } else {
            close(STDOUT_FILENO);
        }
        dup2(erreurs[1], STDERR_FILENO);
        close(sortie[0]);
        close(sortie[1]);
        close(erreurs[0]);
        close(erreurs[1]);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(sortie[1]);
    close(erreurs[1]);
    Execution execution;
    execution.sortie = lireTout(sortie[0]);
    execution.erreurs = lireTout(erreurs[0]);
    int etat = 0;
    waitpid(enfant, &etat, 0);
    execution.statut = WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
    if (fichier != nullptr) {
        std::rewind(fichier);
        execution.sortie = lireTout(dup(fileno(fichier)));
        std::fclose(fichier);
    }
    return execution;
}

#endif

struct Cas {
    const char* nom;
    std::vector<std::string> arguments;
    Entree entree;
};

void PrintTo(const Cas& cas, std::ostream* sortie)
{
    *sortie << cas.nom;
}

class Demonstration : public testing::TestWithParam<Cas> {};

TEST_P(Demonstration, PrintsTheSixLinesAndNothingElse)
{
    const Execution execution = lancer(GetParam().arguments, GetParam().entree);
    EXPECT_EQ(execution.sortie, enTexte(sortieAttendue));
    EXPECT_EQ(execution.sortie.size(), tailleAttendue);
    EXPECT_EQ(execution.erreurs, "");
    EXPECT_EQ(execution.statut, 0);
}

INSTANTIATE_TEST_SUITE_P(
    stationDemo, Demonstration,
    testing::Values(Cas{"NoArguments", {}, Entree::Vide},
                    Cas{"ArgumentsAreIgnored", {"-h", "--x=1", ""}, Entree::Vide},
                    Cas{"ClosedStandardInput", {}, Entree::Fermee}),
    [](const testing::TestParamInfo<Cas>& cas) { return std::string(cas.param.nom); });

class SortieEnEchec : public testing::TestWithParam<Sortie> {};

TEST_P(SortieEnEchec, IsReportedAndFailsTheRun)
{
    const Execution execution = lancer({}, Entree::Vide, GetParam());
    EXPECT_EQ(execution.statut, 1);
    EXPECT_EQ(execution.erreurs, enTexte("stationDemo: error writing to standard output\n"));
}

// Windows has no full device, and no limit on the size of a file that a
// process writes.
#ifndef _WIN32
// The output fails late, in the statistics block: every byte up to the limit
// was written, and the run still fails.
TEST(stationDemo, OutputFailingLateIsReportedAndFailsTheRun)
{
    const Execution execution = lancer({}, Entree::Vide, Sortie::Limitee);
    EXPECT_EQ(execution.sortie, sortieAttendue.substr(0, tailleLimite));
    EXPECT_EQ(execution.statut, 1);
    EXPECT_EQ(execution.erreurs, "stationDemo: error writing to standard output\n");
}

INSTANTIATE_TEST_SUITE_P(stationDemo, SortieEnEchec,
                         testing::Values(Sortie::Pleine, Sortie::Fermee),
                         [](const testing::TestParamInfo<Sortie>& cas) {
                             return cas.param == Sortie::Pleine ? "FullDevice" : "Closed";
                         });
#else
INSTANTIATE_TEST_SUITE_P(stationDemo, SortieEnEchec, testing::Values(Sortie::Fermee),
                         [](const testing::TestParamInfo<Sortie>& /*cas*/) { return "Closed"; });
#endif

// Keeps what is written to std::cout in a fixed buffer, so that capturing
// allocates nothing while allocations are being made to fail.
class SortieFixe : public std::streambuf {
public:
    SortieFixe() : ancien(std::cout.rdbuf(this)) { setp(zone.begin(), zone.end()); }
    ~SortieFixe() override { std::cout.rdbuf(ancien); }
    SortieFixe(const SortieFixe&) = delete;
    SortieFixe& operator=(const SortieFixe&) = delete;
    SortieFixe(SortieFixe&&) = delete;
    SortieFixe& operator=(SortieFixe&&) = delete;

    std::string lire() const { return {pbase(), pptr()}; }

private:
    std::array<char, 1024> zone{};
    std::streambuf* ancien;
};

// The demonstration's scenario, with its objects kept by the test.
struct Station {
    DonneesMeteo* donneesMeteo = nullptr;
    AffichageConditions* conditions = nullptr;
    AffichageStatistiques* statistiques = nullptr;

    void jouer()
    {
        donneesMeteo = new DonneesMeteo();
        conditions = new AffichageConditions(donneesMeteo);
        statistiques = new AffichageStatistiques(donneesMeteo);
        donneesMeteo->setTemperature(10.0);
        donneesMeteo->setHumidite(70.0);
        donneesMeteo->setPression(70.0);
        conditions->afficher();
        donneesMeteo->setTemperature(20.0);
        conditions->afficher();
        statistiques->afficher();
    }

    void detruire()
    {
        delete statistiques;
        delete conditions;
        delete donneesMeteo;
        *this = Station();
    }
};

// Fails the first allocation of the scenario, then the second, and so on
// until it runs through: each failure must come out as std::bad_alloc, leave
// the objects already built working, and leak nothing.
TEST(stationDemo, ScenarioSurvivesRunningOutOfMemoryAtEachAllocation)
{
    long long reussies = 0;
    for (bool echec = true; echec; ++reussies) {
        SCOPED_TRACE("allocation " + std::to_string(reussies + 1) + " fails");
        const long long restantes = allocations::faites() - allocations::liberees();
        SortieFixe sortie;
        Station station;
        echec = false;
        {
            const allocations::Panne panne(reussies);
            try {
                station.jouer();
            } catch (const std::bad_alloc&) {
                echec = true;
            }
        }
        if (!echec) {
            EXPECT_EQ(sortie.lire(), sortieAttendue);
        } else if (station.donneesMeteo != nullptr) {
            ASSERT_EQ(sortie.lire(), "") << "nothing prints before the last object is built";
            station.donneesMeteo->setTemperature(5.0);
            if (station.conditions != nullptr) {
                station.conditions->afficher();
                EXPECT_EQ(sortie.lire(), "T=5;  H=0;  P=0\n");
            }
        }
        station.detruire();
        EXPECT_EQ(allocations::faites() - allocations::liberees(), restantes);
    }
    EXPECT_EQ(reussies, 6) << "five allocations: three objects, two list entries";
}

}  // namespace
