i "swish"   0  .2  -18 1400 900 ; the flowers drop into the mortar
i "crackle" .1 .45 -12 3800 110
