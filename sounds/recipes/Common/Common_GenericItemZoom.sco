; level -25
i "swish" 0   .34 -12 350 1700 ; lifted to the eye
i "harp"  .22 .6  -22 69
