i "snip"   0   .1  -10 2600     ; three cuts through the lacing
i "snip"   .22 .1  -10 2800
i "snip"   .44 .12 -9  2400
i "rattle" .62 .5  -21 1500 36  ; the rings run
i "swish"  .6  .75 -12 1100 400 ; the velvet parts
