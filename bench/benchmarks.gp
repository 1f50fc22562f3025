# SPDX-License-Identifier: MIT
# ns per observer told against N, one line per variant, one panel per
# compiler (g++ first, then clang), titled by the data's first row; run as
#   gnuplot -e "donnees='F'; sortie='F'" benchmarks.gp
set terminal svg size 1100,600 dynamic font "sans,12" background rgb "white"
set output sortie
# Counted on the first row of figures: the names of the header may hold spaces.
colonnes = int(system("sed -n 2p " . donnees . " | wc -w")) - 1
parPanneau = colonnes / 2
set logscale xy
set xlabel "observers N"
set ylabel "ns per observer told (median)"
set grid
# Below each panel: inside, the legend would hide the largest N, top right.
set key outside below center horizontal width 2 font ",10"
set rmargin 5
set multiplot layout 1,2
set title "g++"
plot for [i=2:parPanneau+1] donnees using 1:i with linespoints lw 2 title columnhead(i)
set title "clang"
plot for [i=parPanneau+2:colonnes+1] donnees using 1:i with linespoints lw 2 title columnhead(i)
unset multiplot
