i "swish"  0   .22 -14 900 1800  ; the rag goes across
i "squeak" .06 .14 -22 1500 2100
i "swish"  .26 .22 -14 1800 900  ; and back
i "squeak" .32 .14 -22 2200 1600
