# What ProgrammeExterne.cpp prints.
set(sortieAttendue "T=0;  H=0;  P=1013.25\nStatistiques :\n P=1013.25;  P max=1013.25;  P min=1013.25;  P moy=1013.25\n")
