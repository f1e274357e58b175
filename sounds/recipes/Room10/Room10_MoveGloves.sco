i "swish" 0   .35 -12 900 1900 ; satin slides off velvet
i "thud"  .34 .1  -18 170
i "metal" .2  .08 -24 2300     ; something small lay under it
