i "scrape" 0    .18 -16 2400 3400 ; the card goes in
i "chime"  .22  .8  -16 86        ; and is accepted
i "metal"  .5   .4  -9  160       ; the bolts draw back
i "grind"  .7   1.7 -12 110       ; the gate parts
i "harp"   .9   2.4 -13 62        ; on the dawn
i "harp"   1.1  2.4 -13 66
i "harp"   1.3  2.4 -13 69
i "harp"   1.5  2.6 -12 74
i "stone"  2.35 .4  -11 80        ; the leaves come to rest
