i "snip"    0   .11 -9  2600     ; two cuts
i "snip"    .22 .11 -9  2900
i "hiss"    .32 .45 -21 4200     ; the bag draws breath
i "crackle" .34 .45 -18 3400 120
i "swish"   .7  .4  -13 1400 400 ; the scarf slips out
i "thud"    1.02 .14 -20 130
