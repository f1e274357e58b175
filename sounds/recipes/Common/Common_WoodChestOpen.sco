i "metal" 0    .14 -13 620       ; hasp
i "wood"  .14  .14 -12 170       ; the lid lifts
i "creak" .2   .9  -10 210 26 85
i "wood"  1.1  .26 -7  105       ; and falls back on its stay
i "rattle" 1.11 .15 -24 1100 35
