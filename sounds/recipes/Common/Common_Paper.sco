; level -23
i "crackle" 0   .2  -13 3000 130 ; lifted
i "swish"   .1  .26 -18 1400 3200
i "crackle" .3  .26 -10 2300 190 ; unfolded
