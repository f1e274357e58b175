i "spark"   0   .35 -12 3600     ; the arc bites
i "swish"   .22 .35 -14 300 1100 ; the paper catches
i "fire"    .3  1.3 -12 520
i "crackle" .35 1.1 -21 3000 45
