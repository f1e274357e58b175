; A harp sweep up the music's home chord, crowned by chimes.
i "drum"  0   .7  -14 73
i "harp"  0   2   -15 50
i "harp"  .08 2   -16 57
i "harp"  .16 2   -15 62
i "harp"  .24 2   -15 66
i "harp"  .32 2   -15 69
i "harp"  .4  2   -14 74
i "harp"  .56 1   -14 75
i "harp"  .72 2.2 -13 78
i "flute" .7  1.3 -21 81
i "chime" .72 2   -20 86
i "chime" .88 2   -22 93
