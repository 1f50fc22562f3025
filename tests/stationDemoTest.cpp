#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

const std::string sortieAttendue = "T=10;  H=70;  P=70\n"
                                   "T=20;  H=70;  P=70\n"
                                   "Statistiques :\n"
                                   " T=20;  T max=20;  T min=10;  T moy=15\n"
                                   " H=70;  H max=70;  H min=70;  H moy=70\n"
                                   " P=70;  P max=70;  P min=70;  P moy=70\n";

struct Execution {
    std::string sortie;
    std::string erreurs;
    int statut = -1;  // exit status, or -1 if the program did not exit
};

enum class Entree { Vide, Fermee };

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

// Runs the demonstration with the given arguments. Its standard output goes
// to a pipe, or to `fichierSortie` when one is named.
Execution lancer(std::vector<std::string> arguments, Entree entree = Entree::Vide,
                 const char* fichierSortie = nullptr)
{
    std::array<int, 2> sortie{};
    std::array<int, 2> erreurs{};
    if (pipe(sortie.data()) != 0 || pipe(erreurs.data()) != 0) {
        ADD_FAILURE() << "pipe";
        return {};
    }
    arguments.insert(arguments.begin(), STATION_DEMO);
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
        dup2(fichierSortie == nullptr ? sortie[1] : open(fichierSortie, O_WRONLY), STDOUT_FILENO);
        dup2(erreurs[1], STDERR_FILENO);
        close(sortie[0]);
        close(sortie[1]);
        close(erreurs[0]);
        close(erreurs[1]);
        execv(argv[0], argv.data());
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
    return execution;
}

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
    EXPECT_EQ(execution.sortie, sortieAttendue);
    EXPECT_EQ(execution.sortie.size(), 170U);
    EXPECT_EQ(execution.erreurs, "");
    EXPECT_EQ(execution.statut, 0);
}

INSTANTIATE_TEST_SUITE_P(
    stationDemo, Demonstration,
    testing::Values(Cas{"NoArguments", {}, Entree::Vide},
                    Cas{"ArgumentsAreIgnored", {"-h", "--x=1", ""}, Entree::Vide},
                    Cas{"ClosedStandardInput", {}, Entree::Fermee}),
    [](const testing::TestParamInfo<Cas>& info) { return std::string(info.param.nom); });

TEST(stationDemo, FailedWriteIsReported)
{
    const Execution execution = lancer({}, Entree::Vide, "/dev/full");
    EXPECT_NE(execution.statut, 0);
    EXPECT_EQ(execution.erreurs, "stationDemo: error writing to standard output\n");
}

}  // namespace
