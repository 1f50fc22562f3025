// SPDX-License-Identifier: MIT
// The least a program can do to write the demonstration's output: the same
// 170 bytes through the same stream, with the same six flushes.
#include <iostream>

int main()
{
    std::cout << "T=10;  H=70;  P=70" << std::endl;
    std::cout << "T=20;  H=70;  P=70" << std::endl;
    std::cout << "Statistiques :" << std::endl;
    std::cout << " T=20;  T max=20;  T min=10;  T moy=15" << std::endl;
    std::cout << " H=70;  H max=70;  H min=70;  H moy=70" << std::endl;
    std::cout << " P=70;  P max=70;  P min=70;  P moy=70" << std::endl;
    return 0;
}
