# ns per observer told against N, one line per variant, titled by the data's
# first row; run as gnuplot -e "donnees='F'; sortie='F'; colonnes=K" benchmarks.gp
set terminal svg size 800,500 dynamic font "sans,12" background rgb "white"
set output sortie
set logscale xy
set xlabel "observers N"
set ylabel "ns per observer told (median)"
set key outside right
set grid
set title "One notification pass of N observers"
plot for [i=2:colonnes+1] donnees using 1:i with linespoints lw 2 title columnhead(i)
