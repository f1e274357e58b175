; level -23
i "rattle" 0   .18 -14 1800 44 ; one chain is lifted
i "rattle" .2  .22 -13 2200 58 ; and the other
i "chime"  .36 .5  -19 90
